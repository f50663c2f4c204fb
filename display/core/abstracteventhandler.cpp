#include "abstracteventhandler.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <cstdio>

#include "client.h"

AbstractEventHandler::AbstractEventHandler(const QString &contextName) : m_contextName(contextName) {}

void AbstractEventHandler::connectQmlItems(QQmlApplicationEngine *) {}

void AbstractEventHandler::checkWrite(int result, const char *failureText) const
{
    if (result)
        return;
    if (m_engine)
        m_engine->throwError(QCoreApplication::translate(metaObject()->className(), failureText));
    else
        fputs(failureText, stderr);
}

bool AbstractEventHandler::read(uint16_t id, bool *value)
{
    uint8_t byte;
    if (!client_get_bool(id, &byte))
        return false;
    *value = byte != 0;
    return true;
}

bool AbstractEventHandler::read(uint16_t id, uint32_t *value)
{
    return client_get_int(id, value) == 1;
}
