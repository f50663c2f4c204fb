#include "videomedia.h"

#include <QRegularExpression>
#include <QUrl>

const QString BUILT_IN_MEDIA_PREFIX = QStringLiteral("vyr");

QString mediaPath(const QString &name, const QString &pathPrefix, const QString &staticPathPrefix)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/')))
        return QString();
    const QString &directory = name.startsWith(BUILT_IN_MEDIA_PREFIX) ? staticPathPrefix : pathPrefix;
    return directory + QLatin1Char('/') + name;
}

QString mediaUrl(const QString &path)
{
    if (path.isEmpty())
        return QString();
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

bool isPicturePath(const QString &filepath)
{
    static const QRegularExpression picture(QStringLiteral("^.*\\.(jpg|JPG|png|PNG)$"));
    return picture.match(filepath).hasMatch();
}

QString pipelineDescription(const char *variable, const char *builtIn)
{
    const QString configured = qEnvironmentVariable(variable);
    return configured.isEmpty() ? QString::fromUtf8(builtIn) : configured;
}
