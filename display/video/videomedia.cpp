/*
 * Turns a playlist entry into what a player gets: mediaPath picks the folder for the name,
 * mediaUrl makes that path a percent-encoded file URL, and pipelineSource puts URLs into a
 * "gst-pipeline:" description. An empty path from mediaPath gives an empty URL. isPicturePath
 * chooses between a timed picture and a video, and pipelineDescription lets an environment
 * variable replace a built-in pipeline.
 */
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

QString pipelineSource(const QString &pipeline, const QStringList &urls)
{
    // One pass: a URL holding "%2" is not filled again.
    const auto escaped = [](const QString &text) { return QString(text).replace('%', QLatin1String("%25")); };
    QString description;
    for (int i = 0; i < pipeline.size(); i++) {
        const int number = i + 1 < pipeline.size() ? pipeline.at(i + 1).digitValue() : -1;
        if (pipeline.at(i) == QLatin1Char('%') && number >= 1 && number <= urls.size()) {
            description += escaped(urls.at(number - 1));
            i++;
        } else {
            description += escaped(pipeline.at(i));
        }
    }
    return QStringLiteral("gst-pipeline: ") + description;
}

bool isPicturePath(const QString &filepath)
{
    // The case must match: "a.png" and "a.PNG" are pictures, but "a.Png" and "a.jpeg" are played
    // as videos.
    static const QRegularExpression picture(QStringLiteral("^.*\\.(jpg|JPG|png|PNG)$"));
    return picture.match(filepath).hasMatch();
}

QString pipelineDescription(const char *variable, const char *builtIn)
{
    const QString configured = qEnvironmentVariable(variable);
    return configured.isEmpty() ? QString::fromUtf8(builtIn) : configured;
}
