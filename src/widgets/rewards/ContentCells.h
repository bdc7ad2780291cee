#pragma once

#include "widgets/MingradeStarView.h"
#include "widgets/rewards/ContentInfo.h"

namespace varnok {

/// The cell of one received thing. Each kind of cell has the form of SetContent that suits it.
class ContentBase : public Widget {
public:
    using Widget::Widget;

protected:
    Picture contentImage{this, "contentImage"};
};

/// A picture with a line of text.
class CaptionedContent : public ContentBase {
public:
    using ContentBase::ContentBase;

    void SetContent(std::string_view contentSprite, std::string_view contentName);

private:
    Label contentText{this, "contentText"};
};

/// A coin and its amount.
class CoinContent : public CaptionedContent {
public:
    using CaptionedContent::CaptionedContent;
};

/// A pet and its name.
class PetContent : public CaptionedContent {
public:
    using CaptionedContent::CaptionedContent;
};

/// A costume and its name.
class CostumeContent : public CaptionedContent {
public:
    using CaptionedContent::CaptionedContent;
};

/// A piece of equipment in the frame of its rarity, with its stars.
class ItemContent : public ContentBase {
public:
    using ContentBase::ContentBase;

    void SetContent(std::string_view itemSprite, int itemLevel, int itemGrade, int itemMinGrade);

private:
    Picture itemMinGradeImage{this, "itemMinGradeImage"};
    Child<MingradeStarView> mingradeStarView{this, "mingradeStarView"};
};

/// A title's lettering.
class VarnokTitleContent : public ContentBase {
public:
    using ContentBase::ContentBase;

    void SetContent(std::string_view contentSprite) { contentImage.SetSprite(contentSprite); }
};

/// Makes and fills the cell for `content` under `parent`. It is 112 by 124 pixels; a title's is twice as wide.
ContentBase& SpawnContent(const Node& parent, const ContentInfo& content);

} // namespace varnok
