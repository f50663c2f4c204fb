/*
 * Converts between QColor and the packed integer of the colour statevals, and turns a colour text
 * into hue, saturation and value.
 */
#include "packedrgb.h"

QColor unpackRgb(uint32_t packed)
{
    return QColor((packed >> 16) & 0xff, (packed >> 8) & 0xff, packed & 0xff);
}

uint32_t packRgb(const QColor &color)
{
    // #102030 packs to 16 * 65536 + 32 * 256 + 48 = 1056816.
    return static_cast<uint32_t>(color.red()) << 16 | static_cast<uint32_t>(color.green()) << 8 |
           static_cast<uint32_t>(color.blue());
}

QVariantList hsvOfName(const QString &name)
{
    QColor color;
    color.setNamedColor(name);
    if (!color.isValid())
        return {0, 0, 0};
    int hue, saturation, value;
    color.getHsv(&hue, &saturation, &value);
    return {hue, saturation, value};
}
