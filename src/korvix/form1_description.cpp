/*
 * Constant data from which Form1's constructor builds its window. Form1 then finds the controls it
 * works with by Name, and BirdTable names the markers and holders, so a renamed control must be
 * renamed there too. Row order matters: Image1 stands after the markers, since placed before them
 * it would cover them, and Shape1 stands last, so it shows only as a 240-twip (16-pixel) margin
 * around Picture2. The sizes also set the scroll ranges: Picture1 is 3495 twips or 233 pixels
 * wide, 229 inside its border, which is 3435 twips, so Form_Load gives HScroll1 a Max of 3435 -
 * 9000 = -5565.
 */
#include "form1_description.h"

#include <array>

namespace korvix {
namespace {

using forms::ControlDesc;
using forms::FontDesc;
using forms::Kind;
using forms::MousePointerCustom;

// The rows below hold pointers to these fonts, so the fonts need static storage: the address of a
// local variable could not stand in a constexpr table.
constexpr FontDesc HeadingFont{"ＤＦ細楷書体", 15.75, 700, 128};
// Used by Label1, which has no caption here; Marker_Click writes the found bird's name into it.
constexpr FontDesc NameFont{"ＤＦ行書体", 27.75, 700, 128};
constexpr FontDesc ButtonFont{"System", 13.5, 700, 128};

// The pointer over Image9 to Image14; Image2 to Image8 take CameraB, which is also the window's
// icon.
constexpr const char *CameraA = ":/assets/camera-a.ico";
constexpr const char *CameraB = ":/assets/camera-b.ico";

// A hidden picture box that holds a bird's photograph.
constexpr ControlDesc Holder(std::string_view name, int left, int top, int width, int height, int tabIndex, std::string_view photo)
{
    // Marker_Click hands on the picture the holder stores, not what the box shows, so these small
    // sizes do not crop the photograph in Picture2. Designated initialisers must keep the order in
    // which ControlDesc declares its fields.
    return {.Name = name, .Type = Kind::PictureBox, .Container = "Form1", .Left = left, .Top = top, .Width = width,
            .Height = height, .TabIndex = tabIndex, .Picture = photo, .Visible = false};
}

// A bird's marker in the viewport: its bird picture, and a camera as the pointer over it.
constexpr ControlDesc Marker(std::string_view name, int left, int top, std::string_view bird, std::string_view camera)
{
    // 480 twips at 15 to the pixel make the 32 pixels of a bird picture. Left and Top hold only
    // until Load: Form_Load moves each marker to its BirdTable place, Image3 for example from
    // 1080, 2040 to 8000, 10000. Being contained in Picture1, a marker scrolled out of view is
    // clipped.
    return {.Name = name, .Type = Kind::Image, .Container = "Picture1", .Left = left, .Top = top, .Width = 480,
            .Height = 480, .Picture = bird, .MousePointer = MousePointerCustom, .MouseIcon = camera};
}

// In the order of the description: earlier controls lie above later ones where they overlap.
constexpr std::array<ControlDesc, 35> Controls = {{
    Holder("Picture15", 7800, 4680, 375, 615, 17, ":/assets/photos/lapwing.bmp"),
    Holder("Picture14", 6720, 4800, 615, 495, 16, ":/assets/photos/great-tit.bmp"),
    Holder("Picture13", 6000, 4800, 615, 495, 15, ":/assets/photos/brown-eared-bulbul.bmp"),
    Holder("Picture12", 7680, 3960, 615, 615, 14, ":/assets/photos/crested-kingfisher.bmp"),
    Holder("Picture11", 6720, 3960, 735, 495, 13, ":/assets/photos/kingfisher.bmp"),
    Holder("Picture10", 6000, 3840, 615, 495, 12, ":/assets/photos/pygmy-woodpecker.bmp"),
    Holder("Picture9", 5280, 3840, 495, 495, 11, ":/assets/photos/bush-warbler.bmp"),
    Holder("Picture8", 4560, 3960, 495, 375, 10, ":/assets/photos/bull-headed-shrike.bmp"),
    Holder("Picture7", 7800, 120, 375, 615, 9, ":/assets/photos/dusky-thrush.bmp"),
    Holder("Picture6", 7080, 120, 495, 495, 8, ":/assets/photos/long-tailed-tit.bmp"),
    Holder("Picture5", 6360, 120, 495, 495, 7, ":/assets/photos/white-eye.bmp"),
    Holder("Picture4", 5400, 120, 615, 495, 6, ":/assets/photos/sparrow.bmp"),
    {.Name = "Command1", .Type = Kind::CommandButton, .Container = "Form1", .Left = 7200, .Top = 5880, .Width = 1335,
     .Height = 495, .TabIndex = 5, .Caption = "END", .Font = &ButtonFont},
    Holder("Picture3", 4560, 120, 615, 495, 4, ":/assets/photos/owl.bmp"),
    {.Name = "Picture2", .Type = Kind::PictureBox, .Container = "Form1", .Left = 4560, .Top = 720, .Width = 4455,
     .Height = 2895, .TabIndex = 3},
    {.Name = "Picture1", .Type = Kind::PictureBox, .Container = "Form1", .Left = 360, .Top = 480, .Width = 3495,
     .Height = 3735, .TabIndex = 2},
    Marker("Image14", 1920, 120, ":/assets/birds/lapwing.ico", CameraA),
    Marker("Image13", 1200, 120, ":/assets/birds/great-tit.ico", CameraA),
    Marker("Image12", 480, 120, ":/assets/birds/brown-eared-bulbul.ico", CameraA),
    Marker("Image11", 2640, 1320, ":/assets/birds/crested-kingfisher.ico", CameraA),
    Marker("Image10", 1920, 840, ":/assets/birds/kingfisher.ico", CameraA),
    Marker("Image9", 1200, 600, ":/assets/birds/pygmy-woodpecker.ico", CameraA),
    Marker("Image8", 360, 2280, ":/assets/birds/bush-warbler.ico", CameraB),
    Marker("Image7", 480, 600, ":/assets/birds/bull-headed-shrike.ico", CameraB),
    Marker("Image6", 360, 1200, ":/assets/birds/dusky-thrush.ico", CameraB),
    Marker("Image5", 1920, 1440, ":/assets/birds/long-tailed-tit.ico", CameraB),
    Marker("Image4", 2040, 2160, ":/assets/birds/white-eye.ico", CameraB),
    Marker("Image3", 1080, 2040, ":/assets/birds/sparrow.ico", CameraB),
    Marker("Image2", 1200, 1200, ":/assets/birds/owl.ico", CameraB),
    {.Name = "Image1", .Type = Kind::Image, .Container = "Picture1", .Left = 0, .Top = 0, .Width = 9000,
     .Height = 15000, .Picture = ":/assets/scene.bmp"},
    {.Name = "HScroll1", .Type = Kind::HScrollBar, .Container = "Form1", .Left = 360, .Top = 4200, .Width = 3495,
     .Height = 255, .TabIndex = 1},
    {.Name = "VScroll1", .Type = Kind::VScrollBar, .Container = "Form1", .Left = 3840, .Top = 480, .Width = 255,
     .Height = 3735, .TabIndex = 0},
    {.Name = "Label2", .Type = Kind::Label, .Container = "Form1", .Left = 120, .Top = 120, .Width = 4335,
     .Height = 375, .TabIndex = 19, .Caption = "look for birds and click", .BackColor = 0x00808000,
     .ForeColor = 0x0000FF00, .Font = &HeadingFont},
    {.Name = "Label1", .Type = Kind::Label, .Container = "Form1", .Left = 480, .Top = 5040, .Width = 5175,
     .Height = 1455, .TabIndex = 18, .BackColor = 0x00004040, .ForeColor = 0x0000C0C0, .Font = &NameFont},
    {.Name = "Shape1", .Type = Kind::Shape, .Container = "Form1", .Left = 4320, .Top = 480, .Width = 4935,
     .Height = 3375, .FillColor = 0x00FFFFFF, .FillStyle = 0},
}};

} // namespace

// The maximised state gives the lower controls their room: Command1 starts at 5880 twips, below
// the 5460 of Height. BackColor equals that of Label2, so the heading blends into the window. The
// header's extern declaration gives this constant external linkage; a namespace-scope const would
// otherwise be local to this source and form1.cpp could not link to it.
const forms::FormDesc Form1Description{
    .Name = "Form1",
    .Caption = "KORVIX",
    .State = forms::WindowState::Maximized,
    .Left = 30,
    .Top = 1665,
    .Width = 9660,
    .Height = 5460,
    .BackColor = 0x00808000,
    .MousePointer = MousePointerCustom,
    .Icon = CameraB,
    .LinkTopic = "Form1",
    .Controls = Controls,
};

} // namespace korvix
