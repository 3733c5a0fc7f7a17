#include "form1.h"

#include "form1_description.h"

#include "forms/twips.h"

namespace korvix {

using forms::Add16;
using forms::CInt;

Form1::Form1()
    : form_(Form1Description),
      Picture1(form_.PictureBoxNamed("Picture1")),
      Picture2(form_.PictureBoxNamed("Picture2")),
      Image1(form_.ImageNamed("Image1")),
      HScroll1(form_.ScrollBarNamed("HScroll1")),
      VScroll1(form_.ScrollBarNamed("VScroll1")),
      Label1(form_.LabelNamed("Label1")),
      Command1(form_.CommandButtonNamed("Command1"))
{
    for (std::size_t row = 0; row < BirdTable.size(); ++row) {
        markers_[row] = &form_.ImageNamed(BirdTable[row].Marker);
        holders_[row] = &form_.PictureBoxNamed(BirdTable[row].Holder);
        markers_[row]->OnClick([this, row] { Marker_Click(row); });
    }
    form_.OnLoad([this] { Form_Load(); });
    HScroll1.OnChange([this] { HScroll1_Change(); });
    VScroll1.OnChange([this] { VScroll1_Change(); });
    Command1.OnClick([this] { Command1_Click(); });
}

// Fits both bars to the scene and the viewport's inner area, and puts the scene and every marker
// at their places for the values 0, 0. Each Max is the inner size less the scene's size: negative,
// so the value falls as the thumb moves right (down).
void Form1::Form_Load()
{
    const float innerWidth = Picture1.ScaleWidth();
    const float sceneWidth = Image1.Width();
    HScroll1.SetMax(CInt(innerWidth - sceneWidth));
    HScroll1.SetLargeChange(500);
    HScroll1.SetSmallChange(100);
    const float innerHeight = Picture1.ScaleHeight();
    const float sceneHeight = Image1.Height();
    VScroll1.SetMax(CInt(innerHeight - sceneHeight));
    VScroll1.SetLargeChange(500);
    VScroll1.SetSmallChange(100);
    Image1.Move(0, 0);
    for (std::size_t row = 0; row < BirdTable.size(); ++row)
        markers_[row]->Move(BirdTable[row].SceneX, BirdTable[row].SceneY);
}

// The scene's Top already equals VScroll1's value, so only its Left moves.
void Form1::HScroll1_Change()
{
    Image1.Move(HScroll1.Value());
    MoveMarkers();
}

void Form1::VScroll1_Change()
{
    Image1.Move(HScroll1.Value(), VScroll1.Value());
    MoveMarkers();
}

// Every marker, in view or not, to the scroll values plus its place in the scene, both bars read
// afresh for each.
void Form1::MoveMarkers()
{
    for (std::size_t row = 0; row < BirdTable.size(); ++row) {
        const std::int16_t h = HScroll1.Value();
        const std::int16_t v = VScroll1.Value();
        const std::int16_t top = Add16(v, BirdTable[row].SceneY);
        const std::int16_t left = Add16(h, BirdTable[row].SceneX);
        markers_[row]->Move(left, top);
    }
}

// The display takes the holder's photograph and the label the bird's name, spaces and all.
void Form1::Marker_Click(std::size_t row)
{
    Picture2.SetPicture(holders_[row]->Picture());
    Label1.SetCaption(BirdTable[row].BirdName);
}

void Form1::Command1_Click()
{
    form_.End();
}

} // namespace korvix
