// The colour theme of both displays (twelve roles, each with a high-contrast
// twin) and the backlight brightness of both displays.
#pragma once

#include <QColor>
#include <QVariantList>

#include "abstracteventhandler.h"

// Each CABIN_PROPERTY_RW line gives a property with a setter and a change signal. A setter sends
// the value out and leaves the property as it is, so the new value shows only after a later
// refresh reads it back. The meta-object test expects QObject as the superclass and the properties
// in declaration order: twelve roles, twelve HC twins, then the two backlights. It expects the
// signals in CABIN_NOTIFY order, where the gradient twins come straight after the gradients.
// Reordering either block changes the indices that test pins.
class ColorEventHandler : public AbstractEventHandler
{
    Q_OBJECT
    // Properties: the twelve roles, their twins, the backlights; the
    // signals below keep their own order.
    CABIN_PROPERTY_RW(QColor, bgGradient1, setBgGradient1, bgGradient1Changed)
    CABIN_PROPERTY_RW(QColor, bgGradient2, setBgGradient2, bgGradient2Changed)
    CABIN_PROPERTY_RW(QColor, baseInactive, setBaseInactive, baseInactiveChanged)
    CABIN_PROPERTY_RW(QColor, baseActive, setBaseActive, baseActiveChanged)
    CABIN_PROPERTY_RW(QColor, textInactive, setTextInactive, textInactiveChanged)
    CABIN_PROPERTY_RW(QColor, textActive, setTextActive, textActiveChanged)
    CABIN_PROPERTY_RW(QColor, borderInactive, setBorderInactive, borderInactiveChanged)
    CABIN_PROPERTY_RW(QColor, borderActive, setBorderActive, borderActiveChanged)
    CABIN_PROPERTY_RW(QColor, sidebar, setSidebar, sidebarChanged)
    CABIN_PROPERTY_RW(QColor, sidebarDiv, setSidebarDiv, sidebarDivChanged)
    CABIN_PROPERTY_RW(QColor, caption, setCaption, captionChanged)
    CABIN_PROPERTY_RW(QColor, indication, setIndication, indicationChanged)
    CABIN_PROPERTY_RW(QColor, bgGradient1HC, setBgGradient1HC, bgGradient1HCChanged)
    CABIN_PROPERTY_RW(QColor, bgGradient2HC, setBgGradient2HC, bgGradient2HCChanged)
    CABIN_PROPERTY_RW(QColor, baseInactiveHC, setBaseInactiveHC, baseInactiveHCChanged)
    CABIN_PROPERTY_RW(QColor, baseActiveHC, setBaseActiveHC, baseActiveHCChanged)
    CABIN_PROPERTY_RW(QColor, textInactiveHC, setTextInactiveHC, textInactiveHCChanged)
    CABIN_PROPERTY_RW(QColor, textActiveHC, setTextActiveHC, textActiveHCChanged)
    CABIN_PROPERTY_RW(QColor, borderInactiveHC, setBorderInactiveHC, borderInactiveHCChanged)
    CABIN_PROPERTY_RW(QColor, borderActiveHC, setBorderActiveHC, borderActiveHCChanged)
    CABIN_PROPERTY_RW(QColor, sidebarHC, setSidebarHC, sidebarHCChanged)
    CABIN_PROPERTY_RW(QColor, sidebarDivHC, setSidebarDivHC, sidebarDivHCChanged)
    CABIN_PROPERTY_RW(QColor, captionHC, setCaptionHC, captionHCChanged)
    CABIN_PROPERTY_RW(QColor, indicationHC, setIndicationHC, indicationHCChanged)
    CABIN_PROPERTY_RW(uint, backlightOut, setBacklightOut, backlightOutChanged)
    CABIN_PROPERTY_RW(uint, backlightIn, setBacklightIn, backlightInChanged)

    CABIN_NOTIFY(QColor, bgGradient1Changed, bgGradient1)
    CABIN_NOTIFY(QColor, bgGradient2Changed, bgGradient2)
    CABIN_NOTIFY(QColor, bgGradient1HCChanged, bgGradient1HC)
    CABIN_NOTIFY(QColor, bgGradient2HCChanged, bgGradient2HC)
    CABIN_NOTIFY(QColor, baseInactiveChanged, baseInactive)
    CABIN_NOTIFY(QColor, baseActiveChanged, baseActive)
    CABIN_NOTIFY(QColor, textInactiveChanged, textInactive)
    CABIN_NOTIFY(QColor, textActiveChanged, textActive)
    CABIN_NOTIFY(QColor, borderInactiveChanged, borderInactive)
    CABIN_NOTIFY(QColor, borderActiveChanged, borderActive)
    CABIN_NOTIFY(QColor, sidebarChanged, sidebar)
    CABIN_NOTIFY(QColor, sidebarDivChanged, sidebarDiv)
    CABIN_NOTIFY(QColor, captionChanged, caption)
    CABIN_NOTIFY(QColor, indicationChanged, indication)
    CABIN_NOTIFY(QColor, baseInactiveHCChanged, baseInactiveHC)
    CABIN_NOTIFY(QColor, baseActiveHCChanged, baseActiveHC)
    CABIN_NOTIFY(QColor, textInactiveHCChanged, textInactiveHC)
    CABIN_NOTIFY(QColor, textActiveHCChanged, textActiveHC)
    CABIN_NOTIFY(QColor, borderInactiveHCChanged, borderInactiveHC)
    CABIN_NOTIFY(QColor, borderActiveHCChanged, borderActiveHC)
    CABIN_NOTIFY(QColor, sidebarHCChanged, sidebarHC)
    CABIN_NOTIFY(QColor, sidebarDivHCChanged, sidebarDivHC)
    CABIN_NOTIFY(QColor, captionHCChanged, captionHC)
    CABIN_NOTIFY(QColor, indicationHCChanged, indicationHC)
    CABIN_NOTIFY(uint, backlightOutChanged, backlightOut)
    CABIN_NOTIFY(uint, backlightInChanged, backlightIn)

public:
    // Returns the shared handler by reference; the tests also build separate handlers with the
    // public constructor, and each of those holds its own values.
    static ColorEventHandler &instance();
    // Reads the roles and backlights while constructing. When a read fails, its failure text goes
    // to stderr and the property keeps its default, such as #c8e7e2 for bgGradient1 and 0 for
    // either backlight.
    ColorEventHandler();

    // Re-reads the stateval with the given id and emits the role's change signal on every read,
    // even when the colour is unchanged. The top byte of the read value is ignored, so 0xff123456
    // gives an opaque #123456.
    Q_INVOKABLE void refresh(uint32_t stateval_id) override;
    // Hue 0 to 359 with saturation and value 0 to 255 gives an opaque colour; for example 240,
    // 255, 255 gives #0000ff. Hue 360 or value 256 gives an invalid QColor.
    Q_INVOKABLE QColor colorFromHSV(int hue, int sat, int val) const;
    // Returns hue, saturation and value of a colour text as a three-element list. Greys get hue
    // -1, so #808080 gives -1, 0, 128. A text that names no colour, such as #12345g, gives 0, 0,
    // 0.
    Q_INVOKABLE QVariantList colorToHSV(const QString &hexcode) const;

private:
    // Sends the packed colour to id with origin 1.
    void writeColor(uint16_t id, const QColor &color, const char *failureText);
};
