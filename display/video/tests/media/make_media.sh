#!/bin/sh
# make_media.sh DIR: the outer display's feature clips and their posters, as
# the cabin keeps them in /opt/Outerscreen/video/. Each clip is two frames
# over two seconds, with a sound track, so a looping tile costs little.
set -e
dir="$1"
mkdir -p "$dir"
clip="$dir/.clip.webm"
gst-launch-1.0 -q webmmux name=mux ! filesink location="$clip" \
  videotestsrc num-buffers=2 pattern=smpte ! video/x-raw,width=160,height=100,framerate=1/1 ! vp8enc ! mux. \
  audiotestsrc num-buffers=87 ! audioconvert ! vorbisenc ! mux.
gst-launch-1.0 -q videotestsrc num-buffers=1 pattern=ball ! video/x-raw,width=160,height=100 ! jpegenc ! \
  filesink location="$dir/.poster.jpg"
for name in sunshine audio voice aircon air aroma aqua; do
  cp "$clip" "$dir/$name.webm"
  cp "$dir/.poster.jpg" "$dir/${name}_end.jpg"
done
rm -f "$clip" "$dir/.poster.jpg"
