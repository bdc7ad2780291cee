/*
 * Redraws the whole star row from one grade, so a reused view keeps nothing of its last item.
 */
#include "widgets/MingradeStarView.h"

#include "core/define/Grades.h"

namespace varnok {

void MingradeStarView::SetStar(int grade) {
    constexpr Color kLimitUpColor = Color::Rgb(0x00FF00);
    for (int star = 0; star < std::ssize(gradeStars); ++star) {
        gradeStars[star].SetActive(star < grade);
        // At kTopGrade + 2, stars 0 and 1 are green; at kTopGrade or below, none is.
        gradeStars[star].SetColor(star < grade - Define::kTopGrade ? kLimitUpColor : kWhite);
    }
}

} // namespace varnok
