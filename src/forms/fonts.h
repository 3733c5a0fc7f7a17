// Fonts chosen by face name, size, weight and character set. Where the machine lacks a face that
// a description names, a stand-in takes its place: the brush-script faces stand in for the two
// Japanese brush faces, then any Japanese face the machine has; a bold sans face for "System".
#pragma once

#include "description.h"

#include <QFont>

namespace forms {

// Finds, once, the stand-in for each face the machine lacks; call after the application exists.
void InstallFontStandIns();

// The font for a description's font entry: its face, its size in whole pixels at 15 twips to the
// pixel (points x 20 / 15), its weight. Qt has no character sets: the face's own coverage serves.
QFont FontFor(const FontDesc &desc);

} // namespace forms
