// The packed colour of the colour statevals: 0x00RRGGBB written, the top
// byte ignored when read; and the hue conversions of the colour pages.
#pragma once

#include <QColor>
#include <QString>
#include <QVariantList>
#include <cstdint>

// The opaque colour of a packed value.
QColor unpackRgb(uint32_t packed);
// red * 65536 + green * 256 + blue; alpha is dropped.
uint32_t packRgb(const QColor &color);
// Hue (-1 for greys), saturation and value of the colour a text names;
// 0, 0, 0 for a text that names none.
QVariantList hsvOfName(const QString &name);
