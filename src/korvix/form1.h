// Form1, the game's one window: its controls built from its description, and its handlers. The
// handlers keep no state: the two scroll values, the places of the scene and the markers, the
// display's picture and the name label's caption are the whole of it.
#pragma once

#include "bird_table.h"

#include "forms/form.h"

#include <array>
#include <cstddef>

namespace korvix {

class Form1 {
public:
    // Builds the window and connects its handlers; throws if a held picture does not decode.
    Form1();

    // Raises Load and opens the window maximised.
    void Show() { form_.Show(); }

    forms::Form &Form() { return form_; }

private:
    void Form_Load();
    void HScroll1_Change();
    void VScroll1_Change();
    void Marker_Click(std::size_t row); // the Click of the row's marker, Image2 to Image14
    void Command1_Click();

    void MoveMarkers();

    forms::Form form_;
    forms::PictureBox &Picture1;
    forms::PictureBox &Picture2;
    forms::Image &Image1;
    forms::ScrollBar &HScroll1;
    forms::ScrollBar &VScroll1;
    forms::Label &Label1;
    forms::CommandButton &Command1;
    // Each row's marker and holder, found once when the window is built, in BirdTable order.
    std::array<forms::Image *, BirdTable.size()> markers_;
    std::array<forms::PictureBox *, BirdTable.size()> holders_;
};

} // namespace korvix
