// The cabin's decorative light: colour, random mode, face booster, weekly
// schedule (kept as the text the schedule editor reads), the kind fitted,
// on/off, the dynamic light show and the white light's brightness.
#pragma once

#include <QColor>

#include "abstracteventhandler.h"

class DekoLightEventHandler : public AbstractEventHandler
{
    Q_OBJECT
    CABIN_PROPERTY_RW(QColor, color, setColor, colorChanged)
    CABIN_PROPERTY_RW(bool, random, setRandom, randomChanged)
    CABIN_PROPERTY_RW(bool, glimora, setGlimora, glimoraChanged)
    CABIN_PROPERTY_RW(QString, schedule, setSchedule, scheduleChanged)
    CABIN_PROPERTY(uint, dekoAvailable, dekoAvailableChanged)
    CABIN_PROPERTY_RW(bool, decolightStatus, setDecolightStatus, decolightStatusChanged)
    CABIN_PROPERTY_RW(bool, dynlight, setDynlight, dynlightChanged)
    CABIN_PROPERTY_RW(uint, dynShow, setDynShow, dynShowChanged)
    CABIN_PROPERTY_RW(uint, whiteBrightness, setWhiteBrightness, whiteBrightnessChanged)

    CABIN_NOTIFY(QColor, colorChanged, color)
    CABIN_NOTIFY(bool, randomChanged, random)
    CABIN_NOTIFY(bool, glimoraChanged, glimora)
    CABIN_NOTIFY(bool, dynlightChanged, dynlight)
    CABIN_NOTIFY(QString, scheduleChanged, schedule)
    CABIN_NOTIFY(uint, dekoAvailableChanged, dekoAvailable)
    CABIN_NOTIFY(bool, decolightStatusChanged, decolightStatus)
    CABIN_NOTIFY(uint, dynShowChanged, dynShow)
    CABIN_NOTIFY(uint, whiteBrightnessChanged, whiteBrightness)

public:
    static DekoLightEventHandler &instance();
    DekoLightEventHandler();
    // Not offered to QML.
    void refresh(uint32_t stateval_id) override;
};
