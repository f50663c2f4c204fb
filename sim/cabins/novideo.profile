# Display kind 1 (no video): a plain cabin without air conditioning, water
# mist, skin sensor, feet or face fan, decorative light or ethernet.
include cabin.profile
set SV_PILL_OUTDISPLAY_TYPE 1
set SV_PILL_VARIANT 210
set SV_PILL_UV_CODE 4
set SV_PILL_VARIANT_DIGIT_1 1
set SV_PILL_ST_FLAG 0
set SV_PILL_AIRCON_AVAILABLE 0
set SV_PILL_AQUA_COOL_AVAILABLE 0
set SV_PILL_AROMA_AVAILABLE 1
set SV_PILL_AUDIO_AVAILABLE 1
set SV_PILL_FAN_CONFIGURATION 0
set SV_FAN_FLAGS 1
set SV_PILL_SENSOR 0
set SV_PILL_DEKO_AVAILABLE 0
set SV_PILL_CONNECTIVITY 4
set SV_PILL_GLIMORA 0
set SV_FACE_LEVEL_MAX 2
