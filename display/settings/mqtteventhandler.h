// The MQTT broker settings that centrald connects with, and its status.
#pragma once

#include "abstracteventhandler.h"

// Writing server, username, password or topic from a script sends a string to centrald, with ids
// 449, 451, 452 and 453. Writing port sends an int to id 450. The handler table test checks all
// five. status has no writer among these.
class MQTTEventHandler : public AbstractEventHandler
{
    Q_OBJECT
    CABIN_VALUE_RW(QString, server, setServer, serverChanged)
    CABIN_VALUE_RW(uint, port, setPort, portChanged)
    CABIN_VALUE_RW(QString, username, setUsername, usernameChanged)
    CABIN_VALUE_RW(QString, password, setPassword, passwordChanged)
    CABIN_VALUE_RW(QString, topic, setTopic, topicChanged)
    CABIN_VALUE(uint, status, statusChanged)

public:
    static MQTTEventHandler &instance();
    MQTTEventHandler();

    // Reads the setting that matches stateval_id and sends its changed signal. A failed read
    // prints its text, such as "Failed to get mqtt port" for id 450.
    void refresh(uint32_t stateval_id) override;
};
