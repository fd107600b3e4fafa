#pragma once

#include <QIcon>
#include <QPixmap>

// The picture of both start buttons: START in white capitals on a bright green field of
// 61x25 logical pixels, drawn sharp for the given device pixel ratio.
QPixmap StartPicture(qreal devicePixelRatio);

// The window icon used when "Glosso.ico" cannot be read.
QIcon BuiltInIcon();
