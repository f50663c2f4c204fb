/*
 * Drives the tanning screen through a table that maps centrald state values to properties. Some
 * rows convert on the way, for example minutes and seconds from elapsed time or flags from pill
 * codes, and a computed row reads the error block. readErrorBlock stages the display's own
 * no-communication error when the active flag cannot be read. It clears only the flag when nothing
 * is pending, and otherwise reads the type, user, caption and message with fallbacks before
 * setting the flag. The remaining methods check the running state before starting or stopping
 * tanning, and write settings, feedback and sensor actions to centrald.
 */
#include "tanningeventhandler.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <cstdio>

namespace {

using H = TanningEventHandler;

// Type codes 0 to 6; every higher code is an error.
const char *const ERROR_TYPES[] = {"", "info", "warn", "err", "permission", "laundry", "daliinit"};
// Index of "err" in ERROR_TYPES, which is also the fallback for codes past the table and for a
// failed type read.
constexpr uint ERROR_TYPE_ERR = 3;

// Pairs a numeric code with the text QML deals in; used both for user modes and for feedback.
struct UserCode {
    uint code;
    const char *text;
};
// Every other user code blocks the modal without a button.
const UserCode ERROR_USERS[] = {{2, "blocksm"}, {3, "confirm"}, {4, "yesno"}, {5, "cancel"}, {6, "reauth"}};
// Not listed in ERROR_USERS, so errorUserText maps it to "block". It is used when the user type
// cannot be read or centrald is unreachable.
constexpr uint ERROR_USER_BLOCK = 1;

// Looked up in reverse: errorFeedbackCode turns these texts into the codes written to
// SV_ERROR_FEEDBACK.
const UserCode FEEDBACKS[] = {{1, "confirmed"}, {2, "yes"}, {3, "no"}};

// Only marked for translation here. readErrorBlock translates them when it stages them, so they
// come out in the language current at that moment.
const char *const NO_COMMUNICATION_CAPTION = QT_TRANSLATE_NOOP("TanningEventHandler", "STÖRUNG");
const char *const NO_COMMUNICATION_MESSAGE =
    QT_TRANSLATE_NOOP("TanningEventHandler", "Keine Kommunikation mit Systembackend möglich");

// A signed 64-bit time, kept as qint64: QML reads that type as a number.
AbstractEventHandler::Row timeRow(uint16_t id, qint64 H::*field, void (H::*notify)(qint64), const char *failure)
{
    // The seconds pass into the qint64 field unchanged.
    return H::derived<int64_t>(id, failure, H::to<int64_t>(field, notify, [](int64_t seconds) { return seconds; }));
}

QString bytesText(const QByteArray &bytes)
{
    // The error texts are kept as raw bytes and decoded as UTF-8 only for the signal.
    return QString::fromUtf8(bytes);
}

// A text of the error block as centrald holds it, or fallback.
QByteArray errorText(uint16_t id, const char *failure, const char *fallback)
{
    char text[IPC_TEXT_SIZE] = {};
    uint64_t capacity = sizeof text;
    // capacity passes the buffer size in by pointer. Any result other than 1 counts as failure,
    // which logs the failure text and returns the fallback.
    if (client_get_string(id, text, &capacity) != 1) {
        fprintf(stderr, "%s\n", failure);
        return QByteArray(fallback);
    }
    // Building from a char pointer takes the text up to its first NUL.
    return QByteArray(text);
}

uint errorCode(uint16_t id, const char *failure, uint fallback)
{
    uint32_t code = 0;
    // A failed read logs the failure text and returns the fallback, so the block is still shown,
    // as err or block.
    if (AbstractEventHandler::read(id, &code))
        return code;
    fprintf(stderr, "%s\n", failure);
    return fallback;
}

}  // namespace

QString errorTypeText(uint code)
{
    const uint count = sizeof ERROR_TYPES / sizeof ERROR_TYPES[0];
    // Codes 0 to 6 index the table, with 0 giving an empty text. Codes 7 and up give "err".
    return QString::fromLatin1(ERROR_TYPES[code < count ? code : ERROR_TYPE_ERR]);
}

QString errorUserText(uint code)
{
    for (const UserCode &user : ERROR_USERS) {
        if (user.code == code)
            return QString::fromLatin1(user.text);
    }
    // Codes 0 and 1, and any code not listed above, give "block".
    return QStringLiteral("block");
}

bool errorFeedbackCode(const QString &text, uint32_t *code)
{
    for (const UserCode &feedback : FEEDBACKS) {
        if (text == QLatin1String(feedback.text)) {
            *code = feedback.code;
            return true;
        }
    }
    // On no match, *code is left as it was.
    return false;
}

TanningEventHandler &TanningEventHandler::instance()
{
    static auto *handler = new TanningEventHandler;  // never deleted
    return *handler;
}

TanningEventHandler::TanningEventHandler() : AbstractEventHandler(QStringLiteral("tanningHandler"))
{
    // Elapsed time is split in two: 125 s gives 2 minutes and 5 seconds. The pill sensor flag is
    // bit 0 of its code, so 3 gives true. The measurement popup counts as open at 295 s remaining
    // and closed at 294 s.
    setTable({
        value(SV_TANNING, &H::m_tanning, &H::tanningChanged, "Failed to get tanning state info"),
        value(SV_PRE_POST_TANNING, &H::m_prePostTanning, &H::prePostTanningChanged, "Failed to get pre post tanning"),
        value(SV_POST_TANNING, &H::m_postTanning, &H::postTanningChanged, "Failed to get post tanning"),
        value(SV_MAX_TANNING_TIME, &H::m_maxTanningTime, &H::maxTanningTimeChanged, "Failed to get max tanning time"),
        value(SV_SENSOR_TANNING_TIME, &H::m_sensorTanningTime, &H::sensorTanningTimeChanged,
              "Failed to get sensor tanning time"),
        value(SV_TUBE_UV_LEVEL, &H::m_tubeUvLevel, &H::tubeUvLevelChanged, "Failed to get tube uvlevel"),
        value(SV_FT_UV_LEVEL, &H::m_ftUvLevel, &H::ftUvLevelChanged, "Failed to get ft uvlevel"),
        derived<uint32_t>(SV_PILL_SENSOR, "Failed to get pill sensor flag",
                          to<uint32_t>(&H::m_sensorAvailable, &H::sensorAvailableChanged,
                                       [](uint32_t code) { return (code & 1) != 0; }, Emit::OnChange))
            .endingPass(),
        derived<uint32_t>(SV_PILL_GLIMORA, "Failed to get pill glimora flag",
                          to<uint32_t>(&H::m_t73multi, &H::t73MultiChanged,
                                       [](uint32_t code) { return code == 2; }, Emit::OnChange))
            .endingPass(),
        // Display kind 5 is the red-light cabin.
        derived<uint32_t>(SV_PILL_OUTDISPLAY_TYPE, "Failed to get pill outdisplay flag",
                          to<uint32_t>(&H::m_t73red, &H::t73RedChanged,
                                       [](uint32_t kind) { return kind == 5; }, Emit::OnChange))
            .endingPass(),
        value(SV_SENSOR_STATUS, &H::m_sensorStatus, &H::sensorStatusChanged, "Failed to get sensor status"),
        value(SV_SENSOR_REQUEST, &H::m_sensorRequest, &H::sensorRequestChanged, "Failed to get sensor request"),
        // The result popup stays open while more than 294 s of the measurement remain.
        derived<uint32_t>(SV_SENSOR_MEASURE_REMAINING, "Failed to get sensor measure remaining time",
                          to<uint32_t>(&H::m_sensorMeasureRemaining, &H::sensorMeasureRemainingChanged,
                                       [](uint32_t seconds) { return seconds; }),
                          to<uint32_t>(&H::m_sensorMeasureResultPopupOpen, &H::sensorMeasureResultPopupOpenChanged,
                                       [](uint32_t seconds) { return seconds > 294; }, Emit::OnChange))
            .endingPass(),
        value(SV_SENSOR_HSI_VALIDATE, &H::m_sensorHSIValidate, &H::sensorHSIValidateChanged,
              "Failed to get sensor HSI validate"),
        value(SV_SENSOR_DEMO_MODE, &H::m_sensorDemoMode, &H::sensorDemoModeChanged, "Failed to get sensor demo mode"),
        value(SV_SENSOR_CHECK_STATUS_RESULT, &H::m_sensorCheckStatusResult, &H::sensorCheckStatusResultChanged,
              "Failed to get sensor checkstatus result"),
        timeRow(SV_SENSOR_CHECK_TS, &H::m_sensorCheckTs, &H::sensorCheckTsChanged,
                "Failed to get sensor checkstatus timestamp"),
        value(SV_SENSOR_SHOW_RGB, &H::m_sensorShowRGB, &H::sensorShowRGBChanged, "Failed to get sensor show rgb"),
        value(SV_SENSOR_DEBUG_R, &H::m_sensorDebugR, &H::sensorDebugRChanged, "Failed to get sensor r"),
        value(SV_SENSOR_DEBUG_G, &H::m_sensorDebugG, &H::sensorDebugGChanged, "Failed to get sensor g"),
        value(SV_SENSOR_DEBUG_B, &H::m_sensorDebugB, &H::sensorDebugBChanged, "Failed to get sensor b"),
        timeRow(SV_SENSOR_DEBUG_TS, &H::m_sensorDebugTs, &H::sensorDebugTsChanged, "Failed to get sensor ts"),
        value(SV_SENSOR_DEBUG_SERIAL, &H::m_sensorDebugSerial, &H::sensorDebugSerialChanged,
              "Failed to get sensor serial"),
        value(SV_SENSOR_DEBUG_COUNT, &H::m_sensorDebugCount, &H::sensorDebugCountChanged, "Failed to get sensor count"),
        derived<uint32_t>(SV_TANNING_ELAPSED, "Failed to get tanning elapsed time",
                          to<uint32_t>(&H::m_elapsedMin, &H::elapsedMinChanged,
                                       [](uint32_t seconds) { return seconds / 60; }),
                          to<uint32_t>(&H::m_elapsedSec, &H::elapsedSecChanged,
                                       [](uint32_t seconds) { return seconds % 60; }))
            .endingPass(),
        // centrald announces the block through 153 alone. Reads 154 to 157
        // follow only while an item is pending.
        computed<H>({SV_ERROR_ACTIVE}, {SV_ERROR_ACTIVE}, &H::readErrorBlock, "Failed to get error state"),
    });
    refresh(0);
}

void TanningEventHandler::refresh(uint32_t stateval_id)
{
    refreshTable(stateval_id);
}

QString TanningEventHandler::errorType() const
{
    // The text is derived from the stored code on each call, so a code of 9 reads as err.
    return errorTypeText(m_errorTypeCode);
}

QString TanningEventHandler::errorUser() const
{
    return errorUserText(m_errorUserCode);
}

template <typename T, typename ToText>
void TanningEventHandler::stageErrorPart(Pass &pass, T H::*field, void (H::*notify)(QString), T value, ToText toText,
                                         Emit when)
{
    // The comparison and the assignment happen inside the staged step, not at this call. The step
    // returns nullptr when OnChange finds the value equal, and otherwise stores the value and
    // returns a closure that emits the converted text. That text is computed when the step runs
    // and captured there, so the emitter does not read the field again.
    pass.stage([this, field, notify, value, toText, when]() -> std::function<void()> {
        // With Emit::Always the field is rewritten and the signal sent even for an equal value, so
        // each failed active read announces the no-communication error again.
        if (when != Emit::Always && this->*field == value)
            return nullptr;
        this->*field = value;
        return [this, notify, text = toText(value)]() { emit(this->*notify)(text); };
    });
}

bool TanningEventHandler::readErrorBlock(Pass &pass)
{
    bool active = false;
    if (!read(SV_ERROR_ACTIVE, &active)) {
        // centrald cannot be reached: the display's own error says so.
        const QByteArray caption =
            QCoreApplication::translate("TanningEventHandler", NO_COMMUNICATION_CAPTION).toUtf8();
        const QByteArray message =
            QCoreApplication::translate("TanningEventHandler", NO_COMMUNICATION_MESSAGE).toUtf8();
        stageErrorPart(pass, &H::m_errorCaptionBytes, &H::errorCaptionChanged, caption, bytesText, Emit::Always);
        stageErrorPart(pass, &H::m_errorMessageBytes, &H::errorMessageChanged, message, bytesText, Emit::Always);
        // Type and user are forced to err and block, so the modal shows as an error without a
        // button.
        stageErrorPart(pass, &H::m_errorTypeCode, &H::errorTypeChanged, ERROR_TYPE_ERR, errorTypeText, Emit::Always);
        stageErrorPart(pass, &H::m_errorUserCode, &H::errorUserChanged, ERROR_USER_BLOCK, errorUserText,
                       Emit::Always);
        stage(pass, &H::m_error, &H::errorChanged, true);
        // Reports the read as failed to the table once the error display is staged.
        return false;
    }
    if (!active) {
        // Only the flag is cleared, and only its change is signalled. The type, user, caption and
        // message keep their last values.
        stage(pass, &H::m_error, &H::errorChanged, false, Emit::OnChange);
        return true;
    }
    // Each part has its own fallback, so a failed read of one part still gives a complete block:
    // err, block, "SYSTEM ERROR", "Unknown Error".
    const uint type = errorCode(SV_ERROR_TYPE, "Failed to get error type", ERROR_TYPE_ERR);
    stageErrorPart(pass, &H::m_errorTypeCode, &H::errorTypeChanged, type, errorTypeText, Emit::OnChange);
    const uint user = errorCode(SV_ERROR_USER, "Failed to get error user type", ERROR_USER_BLOCK);
    stageErrorPart(pass, &H::m_errorUserCode, &H::errorUserChanged, user, errorUserText, Emit::OnChange);
    const QByteArray caption = errorText(SV_ERROR_TITLE, "Failed to get error title", "SYSTEM ERROR");
    stageErrorPart(pass, &H::m_errorCaptionBytes, &H::errorCaptionChanged, caption, bytesText, Emit::OnChange);
    const QByteArray message = errorText(SV_ERROR_MESSAGE, "Failed to get error message", "Unknown Error");
    stageErrorPart(pass, &H::m_errorMessageBytes, &H::errorMessageChanged, message, bytesText, Emit::OnChange);
    // Staged after all the parts it stands for.
    stage(pass, &H::m_error, &H::errorChanged, true);
    return true;
}

void TanningEventHandler::connectQmlItems(QQmlApplicationEngine *engine)
{
    // Only the first root object is connected, and with no root nothing happens.
    const QList<QObject *> roots = engine->rootObjects();
    if (roots.isEmpty())
        return;
    // String-based connections are resolved at run time, so a signal missing on the QML side shows
    // up only when this runs.
    connect(roots.first(), SIGNAL(startRequested()), this, SLOT(startTanning()));
    connect(roots.first(), SIGNAL(stopRequested()), this, SLOT(stopTanning()));
}

bool TanningEventHandler::readTanning(bool *running)
{
    // A failed read raises the error, and the caller then sends no request.
    if (read(SV_TANNING, running))
        return true;
    raise(QT_TRANSLATE_NOOP("TanningEventHandler", "Failed to get tanning state info"));
    return false;
}

void TanningEventHandler::startTanning()
{
    bool running = false;
    if (!readTanning(&running))
        return;
    // Starting while tanning already runs raises instead of sending a second start.
    if (running) {
        raise(QT_TRANSLATE_NOOP("TanningEventHandler", "Tanning already started"));
        return;
    }
    fputs("sending start request\n", stdout);
    // Flushed so that the line appears at once even when stdout is buffered.
    fflush(stdout);
    trigger(SV_TANNING_START, QT_TRANSLATE_NOOP("TanningEventHandler", "Failed to send start request"));
}

void TanningEventHandler::stopTanning()
{
    bool running = false;
    if (!readTanning(&running))
        return;
    // Stopping when nothing runs raises and sends no stop.
    if (!running) {
        raise(QT_TRANSLATE_NOOP("TanningEventHandler", "Tanning not started"));
        return;
    }
    fputs("sending stop request\n", stdout);
    fflush(stdout);
    trigger(SV_TANNING_STOP, QT_TRANSLATE_NOOP("TanningEventHandler", "Failed to send stop request"));
}

void TanningEventHandler::setErrorFeedback(QString value)
{
    uint32_t code = 0;
    if (!errorFeedbackCode(value, &code)) {
        // An unknown text raises without translation and writes nothing.
        raise("Unknown error feedback", Translation::Untranslated);
        return;
    }
    write(SV_ERROR_FEEDBACK, code, QT_TRANSLATE_NOOP("TanningEventHandler", "Failed to set error feedback"));
}

void TanningEventHandler::setMaxTanningTime(uint value)
{
    // This setter and the ones below write the QML value unchanged to their state value, each with
    // its own failure text.
    write(SV_MAX_TANNING_TIME, value, QT_TRANSLATE_NOOP("TanningEventHandler", "Failed to set max tanning time"));
}

void TanningEventHandler::setSensorTanningTime(uint value)
{
    write(SV_SENSOR_TANNING_TIME, value,
          QT_TRANSLATE_NOOP("TanningEventHandler", "Failed to set sensor tanning time"));
}

void TanningEventHandler::setTubeUvLevel(uint value)
{
    write(SV_TUBE_UV_LEVEL, value, QT_TRANSLATE_NOOP("TanningEventHandler", "Failed to set tube uvlevel"));
}

void TanningEventHandler::setFtUvLevel(uint value)
{
    write(SV_FT_UV_LEVEL, value, QT_TRANSLATE_NOOP("TanningEventHandler", "Failed to set ft uvlevel"));
}

void TanningEventHandler::setSensorStatus(uint value)
{
    write(SV_SENSOR_STATUS, value, QT_TRANSLATE_NOOP("TanningEventHandler", "Failed to set sensor status"));
}

void TanningEventHandler::setSensorRequest(bool value)
{
    write(SV_SENSOR_REQUEST, value, QT_TRANSLATE_NOOP("TanningEventHandler", "Failed to set sensor request"));
}

void TanningEventHandler::setSensorHSIValidate(bool value)
{
    write(SV_SENSOR_HSI_VALIDATE, value,
          QT_TRANSLATE_NOOP("TanningEventHandler", "Failed to set sensor hsi validate"));
}

void TanningEventHandler::setSensorDemoMode(bool value)
{
    write(SV_SENSOR_DEMO_MODE, value, QT_TRANSLATE_NOOP("TanningEventHandler", "Failed to set sensor demo mode"));
}

void TanningEventHandler::setSensorShowRGB(bool value)
{
    write(SV_SENSOR_SHOW_RGB, value, QT_TRANSLATE_NOOP("TanningEventHandler", "Failed to set sensor show rgb"));
}

void TanningEventHandler::sensorCheckStatus()
{
    trigger(SV_SENSOR_CHECK_STATUS,
            QT_TRANSLATE_NOOP("TanningEventHandler", "Failed to request sensor check status action"));
}

void TanningEventHandler::sensorCalibrate()
{
    trigger(SV_SENSOR_CALIBRATE, QT_TRANSLATE_NOOP("TanningEventHandler", "Failed to request sensor calibration"));
}

void TanningEventHandler::sensorResetMeasurement()
{
    trigger(SV_SENSOR_RESET_MEASUREMENT, QT_TRANSLATE_NOOP("TanningEventHandler", "Failed to reset sensor values"));
}
