/*
 * Looks a text up under its own context first and, only when that finds nothing and a context is
 * given, again under the context with ".ui" appended.
 */
#include "formtranslator.h"

#include <QByteArray>

QString FormTranslator::translate(const char *context, const char *sourceText, const char *disambiguation,
                                  int n) const
{
    const QString found = QTranslator::translate(context, sourceText, disambiguation, n);
    if (!found.isEmpty() || !context)
        return found;
    return QTranslator::translate(QByteArray(context).append(".ui").constData(), sourceText, disambiguation, n);
}
