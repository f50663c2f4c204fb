#include "languagemenueventhandler.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <cstdio>

LanguageMenuEventHandler &LanguageMenuEventHandler::instance()
{
    static auto *handler = new LanguageMenuEventHandler;
    return *handler;
}

LanguageMenuEventHandler::LanguageMenuEventHandler() : AbstractEventHandler(QStringLiteral("languageHandler"))
{
    using H = LanguageMenuEventHandler;
    // A notification of the unchanged value emits nothing; a full sweep does,
    // and the language page then installs the catalogue again.
    setTable({value(SV_LANGUAGE, &H::m_language, &H::languageChanged, "Failed to get language setting",
                    Emit::OnChangeExceptAll)});
    refresh(0);
}

void LanguageMenuEventHandler::refresh(uint32_t stateval_id)
{
    refreshTable(stateval_id);
}

void LanguageMenuEventHandler::setLanguage(uint language)
{
    write(SV_LANGUAGE, language, QT_TRANSLATE_NOOP("LanguageMenuEventHandler", "Failed to set language setting"));
}

void LanguageMenuEventHandler::initLanguage(QGuiApplication &app, QQmlApplicationEngine &engine)
{
    m_app = &app;
    m_translatedEngine = &engine;
    uint32_t language;
    if (!read(SV_LANGUAGE, &language)) {
        fputs("Failed to get language setting\n", stderr);
        return;
    }
    m_language = language;
    applyLanguage();
}

void LanguageMenuEventHandler::applyLanguage()
{
    // Values beyond the two catalogues (centrald knows a third) keep the
    // source texts: no path is built from a code that does not exist.
    const bool known = m_language < static_cast<uint>(m_langCodes.size());
    const QString path = known ? QStringLiteral(":/i18n/Korvel_%1.qm").arg(m_langCodes.at(m_language))
                               : QStringLiteral("language %1").arg(m_language);
    if (!m_app || !m_translatedEngine) {
        fputs("App not registered for translation\n", stderr);
        return;
    }
    if (!m_translator.isEmpty()) {
        puts("translator already set");
        m_app->removeTranslator(&m_translator);
    }
    if (!known || !m_translator.load(path)) {
        fprintf(stderr, "Unable to load language translator for %s\n", qPrintable(path));
        // With the translator removed the source texts show, also where a
        // catalogue was installed before.
        m_translatedEngine->retranslate();
        return;
    }
    m_app->installTranslator(&m_translator);
    m_translatedEngine->retranslate();
    printf("translation file %s applied\n", qPrintable(path));
    fflush(stdout);
}
