// Where the video playlists' media live and how the players are fed.
#pragma once

#include <QString>
#include <QStringList>

// Names beginning with this are media built into the cabin.
extern const QString BUILT_IN_MEDIA_PREFIX;

// A playlist entry's file: a built-in name under staticPathPrefix, any other
// under pathPrefix, joined with "/". Empty for a name that is not a bare
// file name (empty, ".", "..", or holding "/").
QString mediaPath(const QString &name, const QString &pathPrefix, const QString &staticPathPrefix);

// The file URL of a path, percent-encoded, so that it stays one quoted
// token when put into a pipeline description. Empty for an empty path.
QString mediaUrl(const QString &path);

// A player source "gst-pipeline: " + the description with %1, %2, ... filled
// by the URLs. Qt's GStreamer back end percent-decodes the whole text once
// before parsing it, so every '%' is escaped once more: the encoded URLs
// reach the pipeline as they were given.
QString pipelineSource(const QString &pipeline, const QStringList &urls);

// A picture is shown for its time, anything else is played as a video.
bool isPicturePath(const QString &filepath);

// The pipeline description from the environment variable when it is set and
// not empty, else the built-in one.
QString pipelineDescription(const char *variable, const char *builtIn);
