// The tanning session as the display sees it: session state and phases,
// time limits and UV levels, equipment flags, the skin sensor, and the one
// pending error, warning or question of centrald with the user's answer.
#pragma once

#include <QByteArray>
#include <QString>

#include "abstracteventhandler.h"

class TanningEventHandler : public AbstractEventHandler
{
    Q_OBJECT
    CABIN_PROPERTY(bool, tanning, tanningChanged)
    CABIN_PROPERTY(bool, prePostTanning, prePostTanningChanged)
    CABIN_PROPERTY(bool, postTanning, postTanningChanged)
    // Entry only: reads give the empty text, its signal never fires.
    CABIN_PROPERTY_RW(QString, errorFeedback, setErrorFeedback, errorFeedbackChanged)
    CABIN_PROPERTY(bool, error, errorChanged)
    // The error block keeps codes and bytes; QML sees their texts.
    Q_PROPERTY(QString errorType READ errorType NOTIFY errorTypeChanged)
    Q_PROPERTY(QString errorUser READ errorUser NOTIFY errorUserChanged)
    Q_PROPERTY(QString errorCaption READ errorCaption NOTIFY errorCaptionChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)
    CABIN_PROPERTY_RW(uint, maxTanningTime, setMaxTanningTime, maxTanningTimeChanged)
    CABIN_PROPERTY_RW(uint, sensorTanningTime, setSensorTanningTime, sensorTanningTimeChanged)
    CABIN_PROPERTY_RW(uint, tubeUvLevel, setTubeUvLevel, tubeUvLevelChanged)
    CABIN_PROPERTY_RW(uint, ftUvLevel, setFtUvLevel, ftUvLevelChanged)
    CABIN_PROPERTY(uint, elapsedMin, elapsedMinChanged)
    CABIN_PROPERTY(uint, elapsedSec, elapsedSecChanged)
    Q_PROPERTY(uint STATUS_NOMEASURE MEMBER STATUS_NOMEASURE CONSTANT)
    Q_PROPERTY(uint STATUS_SUCCESS MEMBER STATUS_SUCCESS CONSTANT)
    Q_PROPERTY(uint STATUS_FAILURE MEMBER STATUS_FAILURE CONSTANT)
    CABIN_PROPERTY(bool, t73multi, t73MultiChanged)
    CABIN_PROPERTY(bool, t73red, t73RedChanged)
    CABIN_PROPERTY(bool, sensorAvailable, sensorAvailableChanged)
    CABIN_PROPERTY_RW(uint, sensorStatus, setSensorStatus, sensorStatusChanged)
    CABIN_PROPERTY(uint, sensorMeasureRemaining, sensorMeasureRemainingChanged)
    CABIN_PROPERTY(bool, sensorMeasureResultPopupOpen, sensorMeasureResultPopupOpenChanged)
    CABIN_PROPERTY_RW(bool, sensorRequest, setSensorRequest, sensorRequestChanged)
    CABIN_PROPERTY_RW(bool, sensorHSIValidate, setSensorHSIValidate, sensorHSIValidateChanged)
    CABIN_PROPERTY_RW(bool, sensorDemoMode, setSensorDemoMode, sensorDemoModeChanged)
    CABIN_PROPERTY(bool, sensorCheckStatusResult, sensorCheckStatusResultChanged)
    CABIN_PROPERTY(qint64, sensorCheckTs, sensorCheckTsChanged)
    Q_PROPERTY(qint64 sensorCheckTsThreshold MEMBER sensorCheckTsThreshold CONSTANT)
    CABIN_PROPERTY_RW(bool, sensorShowRGB, setSensorShowRGB, sensorShowRGBChanged)
    CABIN_PROPERTY(float, sensorDebugR, sensorDebugRChanged)
    CABIN_PROPERTY(float, sensorDebugG, sensorDebugGChanged)
    CABIN_PROPERTY(float, sensorDebugB, sensorDebugBChanged)
    CABIN_PROPERTY(qint64, sensorDebugTs, sensorDebugTsChanged)
    CABIN_PROPERTY(uint, sensorDebugSerial, sensorDebugSerialChanged)
    CABIN_PROPERTY(uint, sensorDebugCount, sensorDebugCountChanged)

    CABIN_NOTIFY(bool, tanningChanged, tanning)
    CABIN_NOTIFY(bool, prePostTanningChanged, prePostTanning)
    CABIN_NOTIFY(bool, postTanningChanged, postTanning)
    CABIN_NOTIFY(uint, maxTanningTimeChanged, maxTanningTime)
    CABIN_NOTIFY(uint, sensorTanningTimeChanged, sensorTanningTime)
    CABIN_NOTIFY(uint, tubeUvLevelChanged, tubeUvLevel)
    CABIN_NOTIFY(uint, ftUvLevelChanged, ftUvLevel)
    CABIN_NOTIFY(bool, errorChanged, error)
    CABIN_NOTIFY(QString, errorTypeChanged, errorType)
    CABIN_NOTIFY(QString, errorUserChanged, errorUser)
    CABIN_NOTIFY(QString, errorCaptionChanged, errorCaption)
    CABIN_NOTIFY(QString, errorMessageChanged, errorMessage)
    CABIN_NOTIFY(QString, errorFeedbackChanged, fb)
    CABIN_NOTIFY(uint, elapsedMinChanged, min)
    CABIN_NOTIFY(uint, elapsedSecChanged, sec)
    CABIN_NOTIFY(bool, t73MultiChanged, t73multi)
    CABIN_NOTIFY(bool, t73RedChanged, t73red)
    CABIN_NOTIFY(bool, sensorAvailableChanged, available)
    CABIN_NOTIFY(bool, sensorHSIValidateChanged, sensorHSIValidate)
    CABIN_NOTIFY(bool, sensorDemoModeChanged, sensorDemoMode)
    CABIN_NOTIFY(bool, sensorShowRGBChanged, showRGB)
    CABIN_NOTIFY(float, sensorDebugRChanged, r)
    CABIN_NOTIFY(float, sensorDebugGChanged, g)
    CABIN_NOTIFY(float, sensorDebugBChanged, b)
    CABIN_NOTIFY(qint64, sensorDebugTsChanged, ts)
    CABIN_NOTIFY(uint, sensorDebugSerialChanged, serial)
    CABIN_NOTIFY(uint, sensorDebugCountChanged, count)
    CABIN_NOTIFY(bool, sensorRequestChanged, request)
    CABIN_NOTIFY(uint, sensorStatusChanged, sensorStatus)
    CABIN_NOTIFY(bool, sensorCheckStatusResultChanged, sensorCheckStatusResult)
    CABIN_NOTIFY(qint64, sensorCheckTsChanged, sensorCheckTs)
    CABIN_NOTIFY(uint, sensorMeasureRemainingChanged, sensorMeasureRemaining)
    CABIN_NOTIFY(bool, sensorMeasureResultPopupOpenChanged, resultPopupOpen)

public:
    static TanningEventHandler &instance();
    TanningEventHandler();

    QString errorType() const;
    QString errorUser() const;
    QString errorCaption() const { return QString::fromUtf8(m_errorCaptionBytes); }
    QString errorMessage() const { return QString::fromUtf8(m_errorMessageBytes); }

    void connectQmlItems(QQmlApplicationEngine *engine) override;

public slots:
    void startTanning();
    void stopTanning();

public:
    Q_INVOKABLE void refresh(uint32_t stateval_id) override;
    Q_INVOKABLE void sensorCheckStatus();
    Q_INVOKABLE void sensorCalibrate();
    Q_INVOKABLE void sensorResetMeasurement();

private:
    bool readErrorBlock(Pass &pass);
    // Stores one part of the error block and signals its text, always or
    // only when the stored part changes.
    template <typename T, typename ToText>
    void stageErrorPart(Pass &pass, T TanningEventHandler::*field, void (TanningEventHandler::*notify)(QString),
                        T value, ToText toText, Emit when);
    // Reads the session state for a start or stop; false (raised) when it failed.
    bool readTanning(bool *running);

    const uint STATUS_NOMEASURE = 0;
    const uint STATUS_SUCCESS = 1;
    const uint STATUS_FAILURE = 2;
    // A successful sensor check stays valid for 48 hours.
    const qint64 sensorCheckTsThreshold = 172800;

    uint m_errorTypeCode = 0;
    uint m_errorUserCode = 0;
    QByteArray m_errorCaptionBytes;
    QByteArray m_errorMessageBytes;
};

// The texts QML sees for the error block's type and user codes.
QString errorTypeText(uint code);
QString errorUserText(uint code);
// The code written for the user's answer; false for an unknown text.
bool errorFeedbackCode(const QString &text, uint32_t *code);
