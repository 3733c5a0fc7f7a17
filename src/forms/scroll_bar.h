// A scroll bar whose minimum, 0, lies at its left (top) end and whose Max may lie below it: with a
// negative Max the Value falls from 0 to Max as the thumb moves right (down). SmallChange is the
// step of an arrow, LargeChange that of a click on the track. Change is raised whenever Value
// changes: by an arrow, the track, a key, the wheel, or the thumb let go after a drag; never while
// the thumb is being dragged.
#pragma once

#include "control.h"

#include <cstdint>
#include <functional>

class QScrollBar;

namespace forms {

class ScrollBar : public Control {
public:
    ScrollBar(const ControlDesc &desc, QWidget *parent);

    static constexpr std::int16_t Min = 0;
    std::int16_t Max() const { return max_; }
    // Value stays where it is if it lies inside the new range, and stops at the nearer end if not.
    void SetMax(std::int16_t max);

    std::int16_t Value() const;
    std::int16_t SmallChange() const;
    void SetSmallChange(std::int16_t step);
    std::int16_t LargeChange() const;
    void SetLargeChange(std::int16_t step);

    void OnChange(std::function<void()> handler);

private:
    QScrollBar *Bar() const;
    // Qt's scroll bar counts up from its minimum end; with Max below Min our values count down.
    int Direction() const { return max_ < Min ? -1 : 1; }

    std::int16_t max_ = 32767;
};

} // namespace forms
