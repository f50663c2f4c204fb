/*
 * Exposes centrald's six MQTT settings through one shared handler. The table links each value id
 * to a member, its change signal and a read-failure text. refresh re-reads that table, and each
 * setter sends one value to centrald with its own failure text.
 */
#include "mqtteventhandler.h"

MQTTEventHandler &MQTTEventHandler::instance()
{
    // Built on the first call only; later calls return the same object.
    static auto *handler = new MQTTEventHandler;
    return *handler;
}

MQTTEventHandler::MQTTEventHandler() : AbstractEventHandler(QStringLiteral("mqttHandler"))
{
    using H = MQTTEventHandler;
    setTable({
        value(SV_MQTT_SERVER, &H::m_server, &H::serverChanged, "Failed to get mqtt server"),
        value(SV_MQTT_PORT, &H::m_port, &H::portChanged, "Failed to get mqtt port"),
        value(SV_MQTT_USERNAME, &H::m_username, &H::usernameChanged, "Failed to get mqtt username"),
        value(SV_MQTT_PASSWORD, &H::m_password, &H::passwordChanged, "Failed to get mqtt password"),
        value(SV_MQTT_TOPIC, &H::m_topic, &H::topicChanged, "Failed to get mqtt topic"),
        value(SV_MQTT_STATUS, &H::m_status, &H::statusChanged, "Failed to get mqtt status"),
    });
    // Loads every table value at construction.
    refresh(0);
}

void MQTTEventHandler::refresh(uint32_t stateval_id)
{
    refreshTable(stateval_id);
}

void MQTTEventHandler::setServer(QString server)
{
    // The text is marked for translation under this class's context and passed on unchanged as the
    // failure message.
    write(SV_MQTT_SERVER, server, QT_TRANSLATE_NOOP("MQTTEventHandler", "Failed to set mqtt server"));
}

void MQTTEventHandler::setPort(uint port)
{
    write(SV_MQTT_PORT, port, QT_TRANSLATE_NOOP("MQTTEventHandler", "Failed to set mqtt port"));
}

void MQTTEventHandler::setUsername(QString username)
{
    write(SV_MQTT_USERNAME, username, QT_TRANSLATE_NOOP("MQTTEventHandler", "Failed to set mqtt username"));
}

void MQTTEventHandler::setPassword(QString password)
{
    write(SV_MQTT_PASSWORD, password, QT_TRANSLATE_NOOP("MQTTEventHandler", "Failed to set mqtt password"));
}

void MQTTEventHandler::setTopic(QString topic)
{
    write(SV_MQTT_TOPIC, topic, QT_TRANSLATE_NOOP("MQTTEventHandler", "Failed to set mqtt topic"));
}
