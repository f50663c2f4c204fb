// The display language (stateval 225) and the installed catalogue: changing
// it re-translates every text of the pages.
#pragma once

#include <QStringList>

#include "abstracteventhandler.h"
#include "formtranslator.h"

class QGuiApplication;
class QQmlApplicationEngine;

class LanguageMenuEventHandler : public AbstractEventHandler
{
    Q_OBJECT
    Q_PROPERTY(QStringList langIds MEMBER m_langIds CONSTANT)
    CABIN_VALUE_RW(uint, language, setLanguage, languageChanged)

public:
    static LanguageMenuEventHandler &instance();
    LanguageMenuEventHandler();

    Q_INVOKABLE void refresh(uint32_t stateval_id) override;
    // Installs the catalogue of the current language.
    Q_INVOKABLE void applyLanguage();
    // Once, after the root document is loaded: installs the stored language.
    void initLanguage(QGuiApplication &app, QQmlApplicationEngine &engine);

private:
    const QStringList m_langIds = {QStringLiteral("English"), QStringLiteral("Deutsch")};
    const QStringList m_langCodes = {QStringLiteral("en"), QStringLiteral("de")};
    FormTranslator m_translator;
    QGuiApplication *m_app = nullptr;
    QQmlApplicationEngine *m_translatedEngine = nullptr;
};
