/*
 * Maps the colour and backlight statevals onto the properties of one handler. The constructor sets
 * a default normal and high-contrast palette, registers one table row per stateval, and reads the
 * whole table once. On refresh, each colour row reads its id as a uint32 and unpacks it with
 * unpackRgb into its QColor field, then emits that field's notify signal. The two backlight rows
 * go through the base's value helper instead. Setters never touch the fields: they pack the
 * colour, or pass the backlight number, and write it, so a property changes only when a later
 * refresh reads the value back.
 */
#include "coloreventhandler.h"

#include "packedrgb.h"

namespace {

using H = ColorEventHandler;

// A colour stateval: read as int, shown as the opaque colour it packs.
template <typename Arg>
AbstractEventHandler::Row colorRow(uint16_t id, QColor H::*field, void (H::*notify)(Arg), const char *failure)
{
    // Composes a uint32 read of id (derived) with a conversion (to) that runs the read value
    // through unpackRgb, stores it in field and notifies through notify. Arg is a template
    // parameter so one helper fits whatever argument type each notify signal declares.
    return H::derived<uint32_t>(id, failure, H::to<uint32_t>(field, notify, unpackRgb));
}

}  // namespace

// The handler is built on first call into a function-local static and is never deleted, so it
// lives to process exit. Later calls return the same object.
ColorEventHandler &ColorEventHandler::instance()
{
    static auto *handler = new ColorEventHandler;
    return *handler;
}

// The palette below is what each property shows until a refresh has replaced it with the value
// read for its id.
ColorEventHandler::ColorEventHandler() : AbstractEventHandler(QStringLiteral("colorHandler"))
{
    m_bgGradient1 = QColor(QStringLiteral("#c8e7e2"));
    m_bgGradient2 = QColor(QStringLiteral("#8ebab9"));
    m_baseInactive = QColor(QStringLiteral("#ffffff"));
    m_baseActive = QColor(QStringLiteral("#fec900"));
    m_textInactive = QColor(QStringLiteral("#444749"));
    m_textActive = QColor(QStringLiteral("#444749"));
    m_borderInactive = QColor(QStringLiteral("#ffffff"));
    m_borderActive = QColor(QStringLiteral("#fec900"));
    m_sidebar = QColor(QStringLiteral("#ffffff"));
    m_sidebarDiv = QColor(QStringLiteral("#99b9b3"));
    m_caption = QColor(QStringLiteral("#fec900"));
    m_indication = QColor(QStringLiteral("#fec900"));
    // The high-contrast set keeps its own fields and ids, so switching palettes needs no reads.
    m_bgGradient1HC = QColor(QStringLiteral("#ffffff"));
    m_bgGradient2HC = QColor(QStringLiteral("#ffffff"));
    m_baseInactiveHC = QColor(QStringLiteral("#ffffff"));
    m_baseActiveHC = QColor(QStringLiteral("#000000"));
    m_textInactiveHC = QColor(QStringLiteral("#000000"));
    m_textActiveHC = QColor(QStringLiteral("#ffffff"));
    m_borderInactiveHC = QColor(QStringLiteral("#000000"));
    m_borderActiveHC = QColor(QStringLiteral("#000000"));
    m_sidebarHC = QColor(QStringLiteral("#aaaaaa"));
    m_sidebarDivHC = QColor(QStringLiteral("#ffffff"));
    m_captionHC = QColor(QStringLiteral("#ffffff"));
    m_indicationHC = QColor(QStringLiteral("#000000"));
    // Each row ties a stateval id to its field, its notify signal and the failure text for a
    // failed read; refreshTable walks these rows.
    setTable({
        colorRow(SV_COLOR_BG_GRADIENT_1, &H::m_bgGradient1, &H::bgGradient1Changed, "Failed to get bg gradient 1"),
        colorRow(SV_COLOR_BG_GRADIENT_2, &H::m_bgGradient2, &H::bgGradient2Changed, "Failed to get bg gradient 2"),
        colorRow(SV_COLOR_BG_GRADIENT_1_HC, &H::m_bgGradient1HC, &H::bgGradient1HCChanged, "Failed to get bg gradient 1 high contrast"),
        colorRow(SV_COLOR_BG_GRADIENT_2_HC, &H::m_bgGradient2HC, &H::bgGradient2HCChanged, "Failed to get bg gradient 2 high contrast"),
        colorRow(SV_COLOR_BASE_INACTIVE, &H::m_baseInactive, &H::baseInactiveChanged, "Failed to get base inactive color"),
        colorRow(SV_COLOR_BASE_ACTIVE, &H::m_baseActive, &H::baseActiveChanged, "Failed to get base active color"),
        colorRow(SV_COLOR_TEXT_INACTIVE, &H::m_textInactive, &H::textInactiveChanged, "Failed to get text inactive color"),
        colorRow(SV_COLOR_TEXT_ACTIVE, &H::m_textActive, &H::textActiveChanged, "Failed to get text active color"),
        colorRow(SV_COLOR_BORDER_INACTIVE, &H::m_borderInactive, &H::borderInactiveChanged, "Failed to get border inactive color"),
        colorRow(SV_COLOR_BORDER_ACTIVE, &H::m_borderActive, &H::borderActiveChanged, "Failed to get border active color"),
        colorRow(SV_COLOR_SIDEBAR, &H::m_sidebar, &H::sidebarChanged, "Failed to get sidebar color"),
        colorRow(SV_COLOR_SIDEBAR_DIV, &H::m_sidebarDiv, &H::sidebarDivChanged, "Failed to get sidebar div color"),
        colorRow(SV_COLOR_CAPTION, &H::m_caption, &H::captionChanged, "Failed to get caption color"),
        colorRow(SV_COLOR_INDICATION, &H::m_indication, &H::indicationChanged, "Failed to get indication color"),
        colorRow(SV_COLOR_BASE_INACTIVE_HC, &H::m_baseInactiveHC, &H::baseInactiveHCChanged, "Failed to get base inactive color high contrast"),
        colorRow(SV_COLOR_BASE_ACTIVE_HC, &H::m_baseActiveHC, &H::baseActiveHCChanged, "Failed to get base active color high contrast"),
        colorRow(SV_COLOR_TEXT_INACTIVE_HC, &H::m_textInactiveHC, &H::textInactiveHCChanged, "Failed to get text inactive color high contrast"),
        colorRow(SV_COLOR_TEXT_ACTIVE_HC, &H::m_textActiveHC, &H::textActiveHCChanged, "Failed to get text active color high contrast"),
        colorRow(SV_COLOR_BORDER_INACTIVE_HC, &H::m_borderInactiveHC, &H::borderInactiveHCChanged, "Failed to get border inactive color high contrast"),
        colorRow(SV_COLOR_BORDER_ACTIVE_HC, &H::m_borderActiveHC, &H::borderActiveHCChanged, "Failed to get border active color high contrast"),
        colorRow(SV_COLOR_SIDEBAR_HC, &H::m_sidebarHC, &H::sidebarHCChanged, "Failed to get sidebar color high contrast"),
        colorRow(SV_COLOR_SIDEBAR_DIV_HC, &H::m_sidebarDivHC, &H::sidebarDivHCChanged, "Failed to get sidebar div color high contrast"),
        colorRow(SV_COLOR_CAPTION_HC, &H::m_captionHC, &H::captionHCChanged, "Failed to get caption color high contrast"),
        colorRow(SV_COLOR_INDICATION_HC, &H::m_indicationHC, &H::indicationHCChanged, "Failed to get indication color high contrast"),
        value(SV_BACKLIGHT_OUT, &H::m_backlightOut, &H::backlightOutChanged, "Failed to get backlight of outer display"),
        value(SV_BACKLIGHT_IN, &H::m_backlightIn, &H::backlightInChanged, "Failed to get backlight of inner display"),
    });
    // Reads every row once, so the properties hold current values as soon as instance() has
    // returned.
    refresh(0);
}

void ColorEventHandler::refresh(uint32_t stateval_id)
{
    // All reading goes through the table registered in the constructor; stateval_id picks the rows
    // to read.
    refreshTable(stateval_id);
}

QColor ColorEventHandler::colorFromHSV(int hue, int sat, int val) const
{
    // Qt's fromHsv takes hue 0 to 359 (or -1 for achromatic) and saturation and value 0 to 255;
    // outside those ranges it yields an invalid QColor.
    return QColor::fromHsv(hue, sat, val);
}

QVariantList ColorEventHandler::colorToHSV(const QString &hexcode) const
{
    // Returns whatever hsvOfName makes of hexcode, as a list for the QML side.
    return hsvOfName(hexcode);
}

void ColorEventHandler::writeColor(uint16_t id, const QColor &color, const char *failureText)
{
    // The common path of all colour setters: packRgb turns the colour into the integer form that
    // refresh later unpacks. No field is updated here.
    write(id, packRgb(color), failureText);
}

void ColorEventHandler::setBgGradient1(QColor value)
{
    // QT_TRANSLATE_NOOP only marks the text for extraction under the ColorEventHandler context and
    // passes the untranslated string on to write.
    writeColor(SV_COLOR_BG_GRADIENT_1, value, QT_TRANSLATE_NOOP("ColorEventHandler", "Failed to set cabin bg gradient 1"));
}

void ColorEventHandler::setBgGradient2(QColor value)
{
    writeColor(SV_COLOR_BG_GRADIENT_2, value, QT_TRANSLATE_NOOP("ColorEventHandler", "Failed to set cabin bg gradient 2"));
}

void ColorEventHandler::setBaseInactive(QColor value)
{
    writeColor(SV_COLOR_BASE_INACTIVE, value, QT_TRANSLATE_NOOP("ColorEventHandler", "Failed to set base inactive color"));
}

void ColorEventHandler::setBaseActive(QColor value)
{
    writeColor(SV_COLOR_BASE_ACTIVE, value, QT_TRANSLATE_NOOP("ColorEventHandler", "Failed to set base active color"));
}

void ColorEventHandler::setTextInactive(QColor value)
{
    writeColor(SV_COLOR_TEXT_INACTIVE, value, QT_TRANSLATE_NOOP("ColorEventHandler", "Failed to set text inactive color"));
}

void ColorEventHandler::setTextActive(QColor value)
{
    writeColor(SV_COLOR_TEXT_ACTIVE, value, QT_TRANSLATE_NOOP("ColorEventHandler", "Failed to set text active color"));
}

void ColorEventHandler::setBorderInactive(QColor value)
{
    writeColor(SV_COLOR_BORDER_INACTIVE, value, QT_TRANSLATE_NOOP("ColorEventHandler", "Failed to set border inactive color"));
}

void ColorEventHandler::setBorderActive(QColor value)
{
    writeColor(SV_COLOR_BORDER_ACTIVE, value, QT_TRANSLATE_NOOP("ColorEventHandler", "Failed to set border active color"));
}

void ColorEventHandler::setSidebar(QColor value)
{
    writeColor(SV_COLOR_SIDEBAR, value, QT_TRANSLATE_NOOP("ColorEventHandler", "Failed to set sidebar color"));
}

void ColorEventHandler::setSidebarDiv(QColor value)
{
    writeColor(SV_COLOR_SIDEBAR_DIV, value, QT_TRANSLATE_NOOP("ColorEventHandler", "Failed to set sidebar div color"));
}

void ColorEventHandler::setCaption(QColor value)
{
    writeColor(SV_COLOR_CAPTION, value, QT_TRANSLATE_NOOP("ColorEventHandler", "Failed to set caption color"));
}

void ColorEventHandler::setIndication(QColor value)
{
    writeColor(SV_COLOR_INDICATION, value, QT_TRANSLATE_NOOP("ColorEventHandler", "Failed to set indication color"));
}

// High-contrast setters write their own ids, so changing one palette leaves the other untouched.
void ColorEventHandler::setBgGradient1HC(QColor value)
{
    writeColor(SV_COLOR_BG_GRADIENT_1_HC, value, QT_TRANSLATE_NOOP("ColorEventHandler", "Failed to set cabin bg gradient 1 hc"));
}

void ColorEventHandler::setBgGradient2HC(QColor value)
{
    writeColor(SV_COLOR_BG_GRADIENT_2_HC, value, QT_TRANSLATE_NOOP("ColorEventHandler", "Failed to set cabin bg gradient 2 hc"));
}

void ColorEventHandler::setBaseInactiveHC(QColor value)
{
    writeColor(SV_COLOR_BASE_INACTIVE_HC, value, QT_TRANSLATE_NOOP("ColorEventHandler", "Failed to set base inactive color hc"));
}

void ColorEventHandler::setBaseActiveHC(QColor value)
{
    writeColor(SV_COLOR_BASE_ACTIVE_HC, value, QT_TRANSLATE_NOOP("ColorEventHandler", "Failed to set base active color hc"));
}

void ColorEventHandler::setTextInactiveHC(QColor value)
{
    writeColor(SV_COLOR_TEXT_INACTIVE_HC, value, QT_TRANSLATE_NOOP("ColorEventHandler", "Failed to set text inactive color hc"));
}

void ColorEventHandler::setTextActiveHC(QColor value)
{
    writeColor(SV_COLOR_TEXT_ACTIVE_HC, value, QT_TRANSLATE_NOOP("ColorEventHandler", "Failed to set text active color hc"));
}

void ColorEventHandler::setBorderInactiveHC(QColor value)
{
    writeColor(SV_COLOR_BORDER_INACTIVE_HC, value, QT_TRANSLATE_NOOP("ColorEventHandler", "Failed to set border inactive color hc"));
}

void ColorEventHandler::setBorderActiveHC(QColor value)
{
    writeColor(SV_COLOR_BORDER_ACTIVE_HC, value, QT_TRANSLATE_NOOP("ColorEventHandler", "Failed to set border active color hc"));
}

void ColorEventHandler::setSidebarHC(QColor value)
{
    writeColor(SV_COLOR_SIDEBAR_HC, value, QT_TRANSLATE_NOOP("ColorEventHandler", "Failed to set sidebar color hc"));
}

void ColorEventHandler::setSidebarDivHC(QColor value)
{
    writeColor(SV_COLOR_SIDEBAR_DIV_HC, value, QT_TRANSLATE_NOOP("ColorEventHandler", "Failed to set sidebar div color hc"));
}

void ColorEventHandler::setCaptionHC(QColor value)
{
    writeColor(SV_COLOR_CAPTION_HC, value, QT_TRANSLATE_NOOP("ColorEventHandler", "Failed to set caption color hc"));
}

void ColorEventHandler::setIndicationHC(QColor value)
{
    writeColor(SV_COLOR_INDICATION_HC, value, QT_TRANSLATE_NOOP("ColorEventHandler", "Failed to set indication color hc"));
}

void ColorEventHandler::setBacklightOut(uint value)
{
    // Backlight setters write the number as given, without packing, matching the value rows that
    // read it back.
    write(SV_BACKLIGHT_OUT, value, QT_TRANSLATE_NOOP("ColorEventHandler", "Failed to set brightness outer display"));
}

void ColorEventHandler::setBacklightIn(uint value)
{
    write(SV_BACKLIGHT_IN, value, QT_TRANSLATE_NOOP("ColorEventHandler", "Failed to set brightness inner display"));
}
