#pragma once

#include <string>

#include "sdk/views/SdkText.h"
#include "sdk/views/SdkView.h"

namespace varnok {

/// What a page says. The body is shown as it stands, since it may come from the server.
struct Page {
    SdkText title;
    std::string body;
    SdkText button = SdkText::Ok;
};

/// A page of text with one button, which is the first choice: a notice, the terms, the profile.
class PageView : public SdkView {
public:
    using SdkView::SdkView;

    void SetPage(const Page& page) {
        titleText.SetText(TextOf(page.title));
        bodyText.SetText(page.body);
        okButton.SetText(TextOf(page.button));
    }

private:
    Label titleText{this, "titleText"};
    Label bodyText{this, "bodyText"};
    Button okButton{this, "okButton", [this] { Choose(Choice::First); }};
};

} // namespace varnok
