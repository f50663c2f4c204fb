/*
 * Mirrors the decorative light's values from centrald into QML-facing members and writes the
 * page's changes back. The constructor installs a table of value entries plus one derived entry
 * for the colour, which reads the stored integer and turns it into a QColor through unpackRgb. It
 * then calls refresh(0), so a failed colour read is already reported during construction, and
 * color() stays an invalid QColor. Each setter passes its value to write together with the text to
 * report on failure; the colour is first packed by packRgb.
 */
#include "dekolighteventhandler.h"

#include "packedrgb.h"

DekoLightEventHandler &DekoLightEventHandler::instance()
{
    static auto *handler = new DekoLightEventHandler;  // never deleted
    return *handler;
}

DekoLightEventHandler::DekoLightEventHandler() : AbstractEventHandler(QStringLiteral("dekoLightHandler"))
{
    using H = DekoLightEventHandler;
    setTable({
        derived<uint32_t>(SV_DEKO_COLOR, "Failed to get decolight color",
                          to<uint32_t>(&H::m_color, &H::colorChanged, unpackRgb)),
        value(SV_DEKO_RANDOM, &H::m_random, &H::randomChanged, "Failed to get dekolight random state"),
        value(SV_DEKO_SCHEDULE, &H::m_schedule, &H::scheduleChanged, "Failed to get dekolight dynamic schedule"),
        value(SV_DEKO_GLIMORA, &H::m_glimora, &H::glimoraChanged, "Failed to get dekolight glimora"),
        value(SV_PILL_DEKO_AVAILABLE, &H::m_dekoAvailable, &H::dekoAvailableChanged,
              "Failed to get dekolight available"),
        value(SV_DEKO_STATUS, &H::m_decolightStatus, &H::decolightStatusChanged, "Failed to get decolight status"),
        value(SV_DYNLIGHT_SHOW, &H::m_dynShow, &H::dynShowChanged, "Failed to get dynlight show no."),
        value(SV_DYNLIGHT, &H::m_dynlight, &H::dynlightChanged, "Failed to get dynlight enabled"),
        value(SV_DEKO_WHITE_BRIGHTNESS, &H::m_whiteBrightness, &H::whiteBrightnessChanged,
              "Failed to get white deko brightness"),
    });
    refresh(0);
}

void DekoLightEventHandler::refresh(uint32_t stateval_id)
{
    refreshTable(stateval_id);
}

void DekoLightEventHandler::setColor(QColor value)
{
    // packRgb drops alpha, so Qt.rgba(1, 128 / 255, 0, 0.5) goes out as 0xff8000, which is
    // 16744448, as the table test checks.
    write(SV_DEKO_COLOR, packRgb(value), QT_TRANSLATE_NOOP("DekoLightEventHandler", "Failed to set decolight color"));
}

void DekoLightEventHandler::setRandom(bool value)
{
    write(SV_DEKO_RANDOM, value, QT_TRANSLATE_NOOP("DekoLightEventHandler", "Failed to set dekolight random state"));
}

void DekoLightEventHandler::setGlimora(bool value)
{
    write(SV_DEKO_GLIMORA, value, QT_TRANSLATE_NOOP("DekoLightEventHandler", "Failed to set dekolight glimora state"));
}

void DekoLightEventHandler::setSchedule(QString value)
{
    // The schedule is sent as text exactly as given, for example "6:30#22:0#127" in the table
    // test.
    write(SV_DEKO_SCHEDULE, value,
          QT_TRANSLATE_NOOP("DekoLightEventHandler", "Failed to set dekolight schedule string"));
}

void DekoLightEventHandler::setDecolightStatus(bool value)
{
    write(SV_DEKO_STATUS, value, QT_TRANSLATE_NOOP("DekoLightEventHandler", "Failed to set decolight status state"));
}

void DekoLightEventHandler::setDynlight(bool value)
{
    write(SV_DYNLIGHT, value, QT_TRANSLATE_NOOP("DekoLightEventHandler", "Failed to set dynlight enabled"));
}

void DekoLightEventHandler::setDynShow(uint value)
{
    write(SV_DYNLIGHT_SHOW, value, QT_TRANSLATE_NOOP("DekoLightEventHandler", "Failed to set dynlight show no."));
}

void DekoLightEventHandler::setWhiteBrightness(uint value)
{
    write(SV_DEKO_WHITE_BRIGHTNESS, value,
          QT_TRANSLATE_NOOP("DekoLightEventHandler", "Failed to set white deko brightness"));
}
