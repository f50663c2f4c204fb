// The cabin's service data and the service staff's commands: software
// versions and updates, restart and factory reset, service modes and display
// tests, the equipment and variant codes, the control boards, and the entry
// of service codes.
#pragma once

#include <QString>

#include "abstracteventhandler.h"

// Values reach the properties through the table the constructor builds: each value or derived
// entry feeds one m_ member and its Changed signal. aCode, vCode and t73 are staged by the compose
// methods instead, while xcode and hwChangeCode have no entry at all and are only written through
// their setters.
class ServiceEventHandler : public AbstractEventHandler
{
    Q_OBJECT
    CABIN_PROPERTY(QString, currentSoftwareVersion, currentSoftwareVersionChanged)
    CABIN_NOTIFY(QString, currentSoftwareVersionChanged, currentVersion)
    CABIN_PROPERTY(QString, currentSoftwareBuildTs, currentSoftwareBuildTsChanged)
    CABIN_NOTIFY(QString, currentSoftwareBuildTsChanged, currentBuildTs)
    CABIN_PROPERTY(QString, usbSoftwareVersion, usbSoftwareVersionChanged)
    CABIN_NOTIFY(QString, usbSoftwareVersionChanged, usbVersion)
    CABIN_PROPERTY(QString, otaSoftwareVersion, otaSoftwareVersionChanged)
    CABIN_NOTIFY(QString, otaSoftwareVersionChanged, otaVersion)
    CABIN_VALUE_RW(bool, serviceMode, setServiceMode, serviceModeChanged)
    CABIN_VALUE_RW(bool, serviceModeWithoutTanning, setServiceModeWithoutTanning, serviceModeWithoutTanningChanged)
    CABIN_VALUE_RW(bool, displayTestIn, setDisplayTestIn, displayTestInChanged)
    CABIN_VALUE_RW(bool, touchTestIn, setTouchTestIn, touchTestInChanged)
    CABIN_VALUE_RW(bool, displayTestOut, setDisplayTestOut, displayTestOutChanged)
    CABIN_VALUE_RW(bool, touchTestOut, setTouchTestOut, touchTestOutChanged)
    CABIN_VALUE(QString, aCode, aCodeChanged)
    CABIN_VALUE(QString, vCode, vCodeChanged)
    CABIN_VALUE(uint, serial, serialChanged)
    CABIN_VALUE(uint, controlBoardHardwareVersion, controlBoardHardwareVersionChanged)
    CABIN_VALUE(uint, controlBoardSoftwareVersion, controlBoardSoftwareVersionChanged)
    CABIN_VALUE(uint, controlBoardBootloaderVersion, controlBoardBootloaderVersionChanged)
    CABIN_VALUE(float, controlBoardTemperature, controlBoardTemperatureChanged)
    CABIN_VALUE(float, controlBoardVoltage, controlBoardVoltageChanged)
    CABIN_PROPERTY(float, controlBoardACFrequency, controlBoardACFrequencyChanged)
    CABIN_NOTIFY(float, controlBoardACFrequencyChanged, controlBoardVoltage)
    CABIN_VALUE(uint, fanBoardHardwareVersion, fanBoardHardwareVersionChanged)
    CABIN_VALUE(uint, fanBoardSoftwareVersion, fanBoardSoftwareVersionChanged)
    CABIN_VALUE(uint, fanBoardBootloaderVersion, fanBoardBootloaderVersionChanged)
    CABIN_VALUE(float, fanBoardTemperature, fanBoardTemperatureChanged)
    CABIN_VALUE(float, fanBoardVoltage, fanBoardVoltageChanged)
    CABIN_VALUE(uint, daliBoardHardwareVersion, daliBoardHardwareVersionChanged)
    CABIN_VALUE(uint, daliBoardSoftwareVersion, daliBoardSoftwareVersionChanged)
    CABIN_VALUE(uint, daliBoardBootloaderVersion, daliBoardBootloaderVersionChanged)
    CABIN_VALUE(float, daliBoardTemperature, daliBoardTemperatureChanged)
    CABIN_VALUE(float, daliBoardVoltage, daliBoardVoltageChanged)
    CABIN_VALUE(uint, ecBoardHardwareVersion, ecBoardHardwareVersionChanged)
    CABIN_VALUE(uint, ecBoardSoftwareVersion, ecBoardSoftwareVersionChanged)
    CABIN_VALUE(uint, ecBoardBootloaderVersion, ecBoardBootloaderVersionChanged)
    CABIN_VALUE(float, ecBoardTemperature, ecBoardTemperatureChanged)
    CABIN_VALUE(float, ecBoardVoltage, ecBoardVoltageChanged)
    CABIN_VALUE(QString, computerBoardHwVersion, computerBoardHwVersionChanged)
    CABIN_VALUE(QString, socId, socIdChanged)
    CABIN_VALUE(uint, bootMode, bootModeChanged)
    CABIN_PROPERTY(bool, inactiveSm, inactiveSmChanged)
    CABIN_NOTIFY(bool, inactiveSmChanged, inactveSm)
    CABIN_PROPERTY_RW(QString, serviceCodeValidation, setServiceCodeValidation, serviceCodeValidationChanged)
    CABIN_NOTIFY(QString, serviceCodeValidationChanged, serviceCode)
    // Entry only: reads give the empty text, their signals never fire.
    CABIN_VALUE_RW(QString, xcode, setXcode, xcodeChanged)
    CABIN_PROPERTY_RW(QString, hwChangeCode, setHwChangeCode, hwChangeCodeChanged)
    CABIN_NOTIFY(QString, hwChangeCodeChanged, code)
    CABIN_VALUE(bool, t73, t73Changed)

public:
    // The shared handler, built on first use and kept for the life of the process.
    static ServiceEventHandler &instance();
    // Public, so further instances can be built; each sets up its own table and refreshes once.
    ServiceEventHandler();

    // Callable through the meta-object system; forwards stateval_id unchanged to the table
    // refresh.
    Q_INVOKABLE void refresh(uint32_t stateval_id) override;
    // Refused with a raised message while usbSoftwareVersion is empty; otherwise triggers
    // SV_USB_UPDATE_INSTALL.
    Q_INVOKABLE void installUsbUpdate();
    // Same rule with otaSoftwareVersion and SV_OTA_UPDATE_INSTALL.
    Q_INVOKABLE void installOtaUpdate();
    // Triggers SV_OTA_UPDATE_CHECK; a failure raises its message.
    Q_INVOKABLE void checkOtaUpdate();
    // Restart and factory reset are triggered at once, with no confirmation step in this class.
    Q_INVOKABLE void systemRestart();
    Q_INVOKABLE void systemResetFactoryDefaults();
    // Writes the new level 1 code as given; no length or format check happens here.
    Q_INVOKABLE void changeServiceCodeLevel1(QString serviceCodeLevel1);
    // Same as level 1, with SV_SERVICE_CODE_LEVEL2.
    Q_INVOKABLE void changeServiceCodeLevel2(QString serviceCodeLevel2);
    Q_INVOKABLE void writeLogToUsb();

private:
    // Table callback: stages aCode and t73 into pass, false when a digit read fails.
    bool composeEquipmentCode(Pass &pass);
    // Table callback: stages vCode, false when the variant, UV code or any digit read fails.
    bool composeVariantCode(Pass &pass);
    // Triggers the install action of version unless it is empty.
    void install(const QString &version, uint16_t action, const char *refusal) const;
};

// The build time (seconds since the epoch) in the locale's date and time.
QString buildTimeText(int64_t seconds);
// The SoC id as 0x and 16 lowercase hexadecimal digits.
QString socIdText(int64_t id);
