// Service side of the DALI bus of the UV lamps: the manual command, the
// initialisation of a tube with the assignment of its ballasts, the
// firmware list of a tube, the UV test selection and the face booster's
// logarithmic dimming curve.
#pragma once

#include <QStringList>
#include <QVariantList>

#include "abstracteventhandler.h"

// instance() hands out a shared object, while the public constructor lets tests build their own.
// The RW values have a setter that QML can assign through; the other values have no setter and are
// filled by reads.
class DaliEventHandler : public AbstractEventHandler
{
    Q_OBJECT
    CABIN_VALUE_RW(uint, daliManualAddress, setDaliManualAddress, daliManualAddressChanged)
    CABIN_VALUE_RW(uint, daliManualData, setDaliManualData, daliManualDataChanged)
    CABIN_VALUE_RW(uint, daliManualChannel, setDaliManualChannel, daliManualChannelChanged)
    CABIN_VALUE_RW(uint, daliManualShowChannel, setDaliManualShowChannel, daliManualShowChannelChanged)
    CABIN_VALUE(QVariantList, daliFoundDevicesNum, daliFoundDevicesNumChanged)
    CABIN_VALUE(QVariantList, daliFoundDevicesOldFw, daliFoundDevicesOldFwChanged)
    CABIN_VALUE(uint, daliFoundDevicesCount, daliFoundDevicesCountChanged)
    CABIN_VALUE_RW(QVariantList, daliInitMatchAddress, setDaliInitMatchAddress, daliInitMatchAddressChanged)
    CABIN_VALUE(QVariantList, daliInitPhysicalAddresses, daliInitPhysicalAddressesChanged)
    CABIN_VALUE(uint, daliInitPhysicalAddressIndex, daliInitPhysicalAddressIndexChanged)
    CABIN_VALUE(uint, daliInitTestAddress, daliInitTestAddressChanged)
    CABIN_VALUE(QStringList, daliFwAddresses, daliFwAddressesChanged)
    CABIN_VALUE(QStringList, daliFwVersions, daliFwVersionsChanged)
    CABIN_VALUE_RW(uint, daliFwChannel, setDaliFwChannel, daliFwChannelChanged)
    CABIN_VALUE_RW(uint, daliTestUv, setDaliTestUv, daliTestUvChanged)
    Q_PROPERTY(uint DALI_TUBE_COUNT MEMBER DALI_TUBE_COUNT CONSTANT)
    Q_PROPERTY(uint DALI_TUBE_SIZE MEMBER DALI_TUBE_SIZE CONSTANT)

public:
    static DaliEventHandler &instance();
    DaliEventHandler();
    // Q_INVOKABLE, so QML can request a refresh by id; metaObjectOrder expects it first among the
    // invokables.
    Q_INVOKABLE void refresh(uint32_t stateval_id) override;
    // These four commands send a trigger with no value; a failed send reports the text given in
    // the .cpp.
    Q_INVOKABLE void sendToDali();
    Q_INVOKABLE void initDaliTube();
    Q_INVOKABLE void setLogarithmic();
    Q_INVOKABLE void cancelInitDaliTube();

private:
    // Each reader returns false when its read fails, before staging anything.
    bool readFoundDevices(Pass &pass);
    bool readPhysicalAddresses(Pass &pass);
    bool readMatchAddress(Pass &pass);
    bool readFirmwareVersions(Pass &pass);

    // Exposed to QML as constant MEMBER properties; the values are per object and fixed at
    // construction.
    const uint DALI_TUBE_COUNT = 5;
    const uint DALI_TUBE_SIZE = 32;
};
