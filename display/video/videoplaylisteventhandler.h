// What the outer display's full-screen playlist and feature tiles need: the
// user's inactivity, the playing flag, the media directories and the two
// GStreamer pipeline descriptions.
#pragma once

#include "abstracteventhandler.h"

class VideoPlaylistEventHandler : public AbstractEventHandler
{
    Q_OBJECT
    // Properties in their order; the signals below keep their own.
    CABIN_PROPERTY(bool, inactive, inactiveChanged)
    CABIN_PROPERTY_RW(bool, videoPlaying, setVideoPlaying, videoPlayingChanged)
    CABIN_PROPERTY(QString, pathPrefix, pathPrefixChanged)
    CABIN_PROPERTY(QString, staticPathPrefix, staticPathPrefixChanged)
    // Fixed at construction; their signals never fire.
    CABIN_PROPERTY(QString, gstPipeline, gstPipelineChanged)
    CABIN_PROPERTY(QString, gstFullscreenPipeline, gstFullscreenPipelineChanged)

    CABIN_NOTIFY(bool, inactiveChanged, inactive)
    CABIN_NOTIFY(QString, pathPrefixChanged, pathPrefix)
    CABIN_NOTIFY(bool, videoPlayingChanged, videoPlaying)
    CABIN_NOTIFY(QString, staticPathPrefixChanged, pathPrefix)
    CABIN_NOTIFY(QString, gstPipelineChanged, gstPipeline)
    CABIN_NOTIFY(QString, gstFullscreenPipelineChanged, gstFullscreenPipeline)

public:
    static VideoPlaylistEventHandler &instance();
    VideoPlaylistEventHandler();

    void refresh(uint32_t stateval_id) override;

    Q_INVOKABLE bool isPicture(const QString &filepath) const;
    // The encoded file URL of a playlist entry by the media naming rule;
    // empty for a name that is not a bare file name.
    Q_INVOKABLE QString mediaUrl(const QString &name) const;
    // A media player's source: the pipeline with %1, %2, ... filled by the
    // encoded URLs, escaped for Qt's GStreamer back end.
    Q_INVOKABLE QString pipelineSource(const QString &pipeline, const QStringList &urls) const;
};
