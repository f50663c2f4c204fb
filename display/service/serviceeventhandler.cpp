/*
 * Gathers the cabin's service values into properties through a table of state ids, and turns the
 * service staff's commands into writes and triggered actions. The constructor hands setTable one
 * entry per value, naming the id, the member and Changed signal it feeds, and a failure text, then
 * refreshes once; later refreshes only forward their id to refreshTable. Two computed entries
 * build text codes from many pill values: composeEquipmentCode joins twelve single digits and also
 * derives t73, and composeVariantCode joins a three-digit variant, a two-digit UV code and seven
 * digits. Setters call write with a translatable failure text, actions call trigger, and the two
 * installs refuse when no version is known.
 */
#include "serviceeventhandler.h"

#include <cstdio>
#include <ctime>
#include <iterator>

namespace {

using H = ServiceEventHandler;

// Shared failure text of both computed pill entries in the table.
const char *const PILL_FLAGS_FAILURE = "Failed to read pill flags";
// The equipment values in the order of the equipment code's digits.
const uint16_t EQUIPMENT_DIGITS[] = {
    SV_PILL_AIRCON_AVAILABLE, SV_PILL_OUTDISPLAY_TYPE,   SV_PILL_AUDIO_AVAILABLE,    SV_PILL_FAN_CONFIGURATION,
    SV_PILL_SENSOR,           SV_PILL_DEKO_AVAILABLE,    SV_PILL_AQUA_COOL_AVAILABLE, SV_PILL_AROMA_AVAILABLE,
    SV_PILL_CONNECTIVITY,     SV_PILL_EQUIPMENT_DIGIT_10, SV_PILL_GLIMORA,            SV_PILL_EQUIPMENT_DIGIT_12,
};
// The single digits of the variant code after its number and UV code.
const uint16_t VARIANT_DIGITS[] = {
    SV_PILL_VARIANT_DIGIT_1, SV_PILL_ST_FLAG,         SV_PILL_VARIANT_DIGIT_3, SV_PILL_VARIANT_DIGIT_4,
    SV_PILL_VARIANT_DIGIT_5, SV_PILL_VARIANT_DIGIT_6, SV_PILL_VARIANT_DIGIT_7,
};
// Compared with the whole display type value, which composeEquipmentCode reads again after the
// digits.
constexpr uint32_t DISPLAY_T73 = 4;

// Keeps value % modulus, zero-padded to width: lastDigits(1234, 1000, 3) gives "234",
// lastDigits(7, 100, 2) gives "07", lastDigits(12, 10, 1) gives "2".
QString lastDigits(uint32_t value, uint32_t modulus, int width)
{
    return QStringLiteral("%1").arg(value % modulus, width, 10, QLatin1Char('0'));
}

// Appends the last digit of every value; false at the first failed read.
bool appendDigits(const uint16_t *ids, size_t count, QString *code)
{
    // On a failed read, code keeps the digits already appended; both callers then return false
    // before staging it, so the partial text is never published.
    for (size_t i = 0; i < count; i++) {
        uint32_t value = 0;
        if (!AbstractEventHandler::read(ids[i], &value))
            return false;
        *code += lastDigits(value, 10, 1);
    }
    return true;
}

}  // namespace

// Gives an empty string when localtime_r fails, and also when the text would exceed 80 bytes,
// since strftime then returns 0.
QString buildTimeText(int64_t seconds)
{
    const time_t time = static_cast<time_t>(seconds);
    struct tm local = {};
    char text[80];
    if (!localtime_r(&time, &local))
        return QString();
    const size_t length = strftime(text, sizeof text, "%x %X", &local);
    // Only length bytes are decoded, in the local 8-bit encoding, so nothing past strftime's
    // output is read.
    return QString::fromLocal8Bit(text, static_cast<int>(length));
}

QString socIdText(int64_t id)
{
    // The cast to qulonglong shows negative ids as their 64-bit pattern: -1 gives
    // 0xffffffffffffffff, 26 gives 0x000000000000001a.
    return QStringLiteral("0x%1").arg(static_cast<qulonglong>(id), 16, 16, QLatin1Char('0'));
}

// Every call returns the same handler, built on the first call; being a heap object, its
// destructor does not run at exit.
ServiceEventHandler &ServiceEventHandler::instance()
{
    static auto *handler = new ServiceEventHandler;  // never deleted
    return *handler;
}

ServiceEventHandler::ServiceEventHandler() : AbstractEventHandler(QStringLiteral("serviceHandler"))
{
    // equipmentReads lists the reads composeEquipmentCode makes, in its order: the twelve digit
    // ids, then SV_PILL_OUTDISPLAY_TYPE a second time for the t73 check, thirteen ids in all.
    QVector<uint16_t> equipmentReads(std::begin(EQUIPMENT_DIGITS), std::end(EQUIPMENT_DIGITS));
    equipmentReads << SV_PILL_OUTDISPLAY_TYPE;
    // variantReads follows composeVariantCode likewise: variant and UV code first, then the seven
    // digits.
    QVector<uint16_t> variantReads = {SV_PILL_VARIANT, SV_PILL_UV_CODE};
    variantReads += QVector<uint16_t>(std::begin(VARIANT_DIGITS), std::end(VARIANT_DIGITS));

    // Each value entry pairs a state id with the member, the Changed signal and a failure text;
    // derived entries read an int64_t and pass it through a formatter into a QString member. These
    // table texts are plain literals, unlike the QT_TRANSLATE_NOOP texts of the writes below.
    setTable({
        value(SV_SOFTWARE_VERSION, &H::m_currentSoftwareVersion, &H::currentSoftwareVersionChanged,
              "Failed to get installed software version"),
        derived<int64_t>(SV_SOFTWARE_BUILD_TS, "Failed to get software build timestamp",
                         to<int64_t>(&H::m_currentSoftwareBuildTs, &H::currentSoftwareBuildTsChanged, buildTimeText)),
        value(SV_USB_SOFTWARE_VERSION, &H::m_usbSoftwareVersion, &H::usbSoftwareVersionChanged,
              "Failed to get software version of usb update"),
        value(SV_OTA_SOFTWARE_VERSION, &H::m_otaSoftwareVersion, &H::otaSoftwareVersionChanged,
              "Failed to get software version of ota update"),
        value(SV_SERVICE_MODE, &H::m_serviceMode, &H::serviceModeChanged, "Failed to get service mode setting"),
        value(SV_SERVICE_MODE_WITHOUT_TANNING, &H::m_serviceModeWithoutTanning, &H::serviceModeWithoutTanningChanged,
              "Failed to get service without tanning mode setting"),
        value(SV_DISPLAY_TEST_IN, &H::m_displayTestIn, &H::displayTestInChanged, "Failed to get display test in setting"),
        value(SV_TOUCH_TEST_IN, &H::m_touchTestIn, &H::touchTestInChanged, "Failed to get touch test in setting"),
        value(SV_DISPLAY_TEST_OUT, &H::m_displayTestOut, &H::displayTestOutChanged,
              "Failed to get display test out setting"),
        value(SV_TOUCH_TEST_OUT, &H::m_touchTestOut, &H::touchTestOutChanged, "Failed to get touch test out setting"),
        value(SV_SERIAL, &H::m_serial, &H::serialChanged, "Failed to get serial"),
        value(SV_CONTROL_BOARD_HW_VERSION, &H::m_controlBoardHardwareVersion, &H::controlBoardHardwareVersionChanged,
              "Failed to get steuerplatine hwversion"),
        value(SV_CONTROL_BOARD_BL_VERSION, &H::m_controlBoardBootloaderVersion,
              &H::controlBoardBootloaderVersionChanged, "Failed to get steuerplatine blversion"),
        value(SV_CONTROL_BOARD_SW_VERSION, &H::m_controlBoardSoftwareVersion, &H::controlBoardSoftwareVersionChanged,
              "Failed to get steuerplatine swversion"),
        value(SV_CONTROL_BOARD_TEMPERATURE, &H::m_controlBoardTemperature, &H::controlBoardTemperatureChanged,
              "Failed to get steuerplatine temperature"),
        value(SV_CONTROL_BOARD_VOLTAGE, &H::m_controlBoardVoltage, &H::controlBoardVoltageChanged,
              "Failed to get steuerplatine voltage"),
        value(SV_CONTROL_BOARD_AC_FREQUENCY, &H::m_controlBoardACFrequency, &H::controlBoardACFrequencyChanged,
              "Failed to get steuerplatine ac frequency"),
        value(SV_FAN_BOARD_HW_VERSION, &H::m_fanBoardHardwareVersion, &H::fanBoardHardwareVersionChanged,
              "Failed to get drehzahlsteuerung hwversion"),
        value(SV_FAN_BOARD_BL_VERSION, &H::m_fanBoardBootloaderVersion, &H::fanBoardBootloaderVersionChanged,
              "Failed to get drehzahlsteuerung blversion"),
        value(SV_FAN_BOARD_SW_VERSION, &H::m_fanBoardSoftwareVersion, &H::fanBoardSoftwareVersionChanged,
              "Failed to get drehzahlsteuerung swversion"),
        value(SV_FAN_BOARD_TEMPERATURE, &H::m_fanBoardTemperature, &H::fanBoardTemperatureChanged,
              "Failed to get drehzahlsteuerung temperature"),
        value(SV_FAN_BOARD_VOLTAGE, &H::m_fanBoardVoltage, &H::fanBoardVoltageChanged,
              "Failed to get drehzahlsteuerung voltage"),
        value(SV_DALI_BOARD_HW_VERSION, &H::m_daliBoardHardwareVersion, &H::daliBoardHardwareVersionChanged,
              "Failed to get daliplatine hwversion"),
        value(SV_DALI_BOARD_BL_VERSION, &H::m_daliBoardBootloaderVersion, &H::daliBoardBootloaderVersionChanged,
              "Failed to get daliplatine blversion"),
        value(SV_DALI_BOARD_SW_VERSION, &H::m_daliBoardSoftwareVersion, &H::daliBoardSoftwareVersionChanged,
              "Failed to get daliplatine swversion"),
        value(SV_DALI_BOARD_TEMPERATURE, &H::m_daliBoardTemperature, &H::daliBoardTemperatureChanged,
              "Failed to get daliplatine temperature"),
        value(SV_DALI_BOARD_VOLTAGE, &H::m_daliBoardVoltage, &H::daliBoardVoltageChanged,
              "Failed to get daliplatine voltage"),
        value(SV_EC_BOARD_HW_VERSION, &H::m_ecBoardHardwareVersion, &H::ecBoardHardwareVersionChanged,
              "Failed to get ecplatine hwversion"),
        value(SV_EC_BOARD_BL_VERSION, &H::m_ecBoardBootloaderVersion, &H::ecBoardBootloaderVersionChanged,
              "Failed to get ecplatine blversion"),
        value(SV_EC_BOARD_SW_VERSION, &H::m_ecBoardSoftwareVersion, &H::ecBoardSoftwareVersionChanged,
              "Failed to get ecplatine swversion"),
        value(SV_EC_BOARD_TEMPERATURE, &H::m_ecBoardTemperature, &H::ecBoardTemperatureChanged,
              "Failed to get ecplatine temperature"),
        value(SV_EC_BOARD_VOLTAGE, &H::m_ecBoardVoltage, &H::ecBoardVoltageChanged, "Failed to get ecplatine voltage"),
        value(SV_COMPUTER_BOARD_HW_VERSION, &H::m_computerBoardHwVersion, &H::computerBoardHwVersionChanged,
              "Failed to get computer board hw version"),
        // A failed read of the SoC id is silent.
        derived<int64_t>(SV_SOC_ID, nullptr, to<int64_t>(&H::m_socId, &H::socIdChanged, socIdText)),
        value(SV_BOOT_MODE, &H::m_bootMode, &H::bootModeChanged, "Failed to get boot mode"),
        value(SV_USER_INACTIVE_SM, &H::m_inactiveSm, &H::inactiveSmChanged, "Failed to get inactive sm"),
        value(SV_SERVICE_CODE_VALIDATION, &H::m_serviceCodeValidation, &H::serviceCodeValidationChanged,
              "Failed to read validated service code"),
        // Not for 315, 318 or 319: those alone leave the code as it is.
        computed<H>({SV_PILL_AIRCON_AVAILABLE, SV_PILL_AQUA_COOL_AVAILABLE, SV_PILL_AROMA_AVAILABLE,
                     SV_PILL_EQUIPMENT_DIGIT_10, SV_PILL_OUTDISPLAY_TYPE, SV_PILL_AUDIO_AVAILABLE,
                     SV_PILL_FAN_CONFIGURATION, SV_PILL_DEKO_AVAILABLE, SV_PILL_CONNECTIVITY},
                    equipmentReads, &H::composeEquipmentCode, PILL_FLAGS_FAILURE),
        computed<H>({SV_PILL_VARIANT, SV_PILL_UV_CODE, SV_PILL_VARIANT_DIGIT_1, SV_PILL_ST_FLAG,
                     SV_PILL_VARIANT_DIGIT_3, SV_PILL_VARIANT_DIGIT_4, SV_PILL_VARIANT_DIGIT_5,
                     SV_PILL_VARIANT_DIGIT_6, SV_PILL_VARIANT_DIGIT_7},
                    variantReads, &H::composeVariantCode, PILL_FLAGS_FAILURE),
    });
    // Runs after setTable, so the first refresh covers every entry just listed.
    refresh(0);
}

// Only forwards the id to the table refresh.
void ServiceEventHandler::refresh(uint32_t stateval_id)
{
    refreshTable(stateval_id);
}

// Builds aCode from the last digit of each EQUIPMENT_DIGITS value: values 1, 14, 2 and then nine
// zeros give "142000000000". A failed digit read returns false with neither aCode nor t73 staged.
bool ServiceEventHandler::composeEquipmentCode(Pass &pass)
{
    QString code;
    if (!appendDigits(EQUIPMENT_DIGITS, std::size(EQUIPMENT_DIGITS), &code))
        return false;
    // aCode is staged before the display type read, so a failure of that read still keeps the new
    // code and returns true, with t73 alone left at its old value.
    stage(pass, &H::m_aCode, &H::aCodeChanged, code);
    // The whole display kind, not its digit: 14 is no T73.
    uint32_t kind = 0;
    if (read(SV_PILL_OUTDISPLAY_TYPE, &kind))
        stage(pass, &H::m_t73, &H::t73Changed, kind == DISPLAY_T73);
    return true;
}

// Forms "variant UV digits": variant 1234, UV code 7 and digits 1, 2, 3, 4, 5, 6, 17 give "234 07
// 1234567".
bool ServiceEventHandler::composeVariantCode(Pass &pass)
{
    uint32_t variant = 0;
    uint32_t uvCode = 0;
    // Either failed read ends the pass before any text is built, leaving vCode unstaged.
    if (!read(SV_PILL_VARIANT, &variant) || !read(SV_PILL_UV_CODE, &uvCode))
        return false;
    QString code = lastDigits(variant, 1000, 3) + QLatin1Char(' ') + lastDigits(uvCode, 100, 2) + QLatin1Char(' ');
    if (!appendDigits(VARIANT_DIGITS, std::size(VARIANT_DIGITS), &code))
        return false;
    stage(pass, &H::m_vCode, &H::vCodeChanged, code);
    return true;
}

void ServiceEventHandler::setServiceMode(bool value)
{
    // write sends value to the state id; the failure text is marked for translation under the
    // ServiceEventHandler context and passed on as its English source text.
    write(SV_SERVICE_MODE, value, QT_TRANSLATE_NOOP("ServiceEventHandler", "Failed to set service mode"));
}

void ServiceEventHandler::setServiceModeWithoutTanning(bool value)
{
    write(SV_SERVICE_MODE_WITHOUT_TANNING, value,
          QT_TRANSLATE_NOOP("ServiceEventHandler", "Failed to set sevice mode without tanning"));
}

void ServiceEventHandler::setDisplayTestIn(bool value)
{
    write(SV_DISPLAY_TEST_IN, value, QT_TRANSLATE_NOOP("ServiceEventHandler", "Failed to set screen test innerscreen"));
}

void ServiceEventHandler::setTouchTestIn(bool value)
{
    write(SV_TOUCH_TEST_IN, value, QT_TRANSLATE_NOOP("ServiceEventHandler", "Failed to set touch test innerscreen"));
}

void ServiceEventHandler::setDisplayTestOut(bool value)
{
    write(SV_DISPLAY_TEST_OUT, value,
          QT_TRANSLATE_NOOP("ServiceEventHandler", "Failed to set screen test outerscreen"));
}

void ServiceEventHandler::setTouchTestOut(bool value)
{
    write(SV_TOUCH_TEST_OUT, value, QT_TRANSLATE_NOOP("ServiceEventHandler", "Failed to set touch test outerscreen"));
}

// The entered code goes out as text to the same id that the serviceCodeValidation table entry
// reads back.
void ServiceEventHandler::setServiceCodeValidation(QString value)
{
    write(SV_SERVICE_CODE_VALIDATION, value, QT_TRANSLATE_NOOP("ServiceEventHandler", "Failed to validate service code"));
}

// SV_XCODE and SV_HW_CHANGE_CODE have no table entry, so this setter and the next only write.
void ServiceEventHandler::setXcode(QString value)
{
    write(SV_XCODE, value, QT_TRANSLATE_NOOP("ServiceEventHandler", "Failed to set xcode"));
}

void ServiceEventHandler::setHwChangeCode(QString value)
{
    write(SV_HW_CHANGE_CODE, value, QT_TRANSLATE_NOOP("ServiceEventHandler", "Failed to set hwversion change code"));
}

// An empty version raises refusal and returns, so no action is sent.
void ServiceEventHandler::install(const QString &version, uint16_t action, const char *refusal) const
{
    if (version.isEmpty()) {
        raise(refusal);
        return;
    }
    // centrald reports the installation itself; a failed request raises nothing.
    client_trigger_action(action, ORIGIN_USER);
}

// Fed by the SV_USB_SOFTWARE_VERSION table entry, so the install is refused while that entry has
// stored no version text.
void ServiceEventHandler::installUsbUpdate()
{
    install(m_usbSoftwareVersion, SV_USB_UPDATE_INSTALL,
            QT_TRANSLATE_NOOP("ServiceEventHandler", "No usb software version available"));
}

// Same refusal rule, fed by the SV_OTA_SOFTWARE_VERSION entry.
void ServiceEventHandler::installOtaUpdate()
{
    install(m_otaSoftwareVersion, SV_OTA_UPDATE_INSTALL,
            QT_TRANSLATE_NOOP("ServiceEventHandler", "No ota software version available"));
}

void ServiceEventHandler::checkOtaUpdate()
{
    // Unlike install, trigger takes a failure text and runs without any check of the stored
    // version.
    trigger(SV_OTA_UPDATE_CHECK, QT_TRANSLATE_NOOP("ServiceEventHandler", "Failed to check for OTA version update"));
}

void ServiceEventHandler::systemRestart()
{
    trigger(SV_SYSTEM_RESTART, QT_TRANSLATE_NOOP("ServiceEventHandler", "Failed to restart system"));
}

void ServiceEventHandler::systemResetFactoryDefaults()
{
    trigger(SV_FACTORY_DEFAULTS_RESET, QT_TRANSLATE_NOOP("ServiceEventHandler", "Failed to reset to factory defaults"));
}

// Level 1 and level 2 share one failure text, so a raised message does not tell which level
// failed.
void ServiceEventHandler::changeServiceCodeLevel1(QString serviceCodeLevel1)
{
    write(SV_SERVICE_CODE_LEVEL1, serviceCodeLevel1, QT_TRANSLATE_NOOP("ServiceEventHandler", "Failed to chage service code"));
}

void ServiceEventHandler::changeServiceCodeLevel2(QString serviceCodeLevel2)
{
    write(SV_SERVICE_CODE_LEVEL2, serviceCodeLevel2, QT_TRANSLATE_NOOP("ServiceEventHandler", "Failed to chage service code"));
}

void ServiceEventHandler::writeLogToUsb()
{
    trigger(SV_LOG_TO_USB_WRITE, QT_TRANSLATE_NOOP("ServiceEventHandler", "Failed to write log to usb"));
}
