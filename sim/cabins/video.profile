# Display kind 2 (video): the plain cabin with video playlists and every
# piece of equipment.
include cabin.profile
set SV_PILL_OUTDISPLAY_TYPE 2
set SV_PILL_VARIANT 412
set SV_PILL_UV_CODE 21
set SV_PILL_VARIANT_DIGIT_1 1
set SV_PILL_ST_FLAG 1
set SV_PILL_AIRCON_AVAILABLE 1
set SV_PILL_AQUA_COOL_AVAILABLE 1
set SV_PILL_AROMA_AVAILABLE 1
set SV_PILL_AUDIO_AVAILABLE 3
set SV_PILL_FAN_CONFIGURATION 4
set SV_PILL_SENSOR 1
set SV_PILL_DEKO_AVAILABLE 1
set SV_PILL_CONNECTIVITY 7
set SV_PILL_GLIMORA 1
set SV_FACE_LEVEL_MAX 3
set SV_DALI_TUBES_AVAILABLE 1
# What the UV panel shows: face tanner fitted, programme, booster and face level.
set SV_DALI_FT_AVAILABLE 1
set SV_UV_INTENSITY 2
set SV_BOOSTER_LEVEL 1
set SV_FACE_LEVEL 2
