# Display kind 4 (T73): the face booster of several programmes (t73multi),
# skin sensor, feet fan, colour decorative light and LED tubes on DALI.
include cabin.profile
set SV_PILL_OUTDISPLAY_TYPE 4
set SV_PILL_VARIANT 730
set SV_PILL_UV_CODE 31
set SV_PILL_VARIANT_DIGIT_1 3
set SV_PILL_ST_FLAG 1
set SV_PILL_AIRCON_AVAILABLE 1
set SV_PILL_AQUA_COOL_AVAILABLE 1
set SV_PILL_AROMA_AVAILABLE 1
set SV_PILL_AUDIO_AVAILABLE 3
set SV_PILL_FAN_CONFIGURATION 4
set SV_PILL_SENSOR 1
set SV_PILL_DEKO_AVAILABLE 1
set SV_PILL_CONNECTIVITY 7
set SV_PILL_GLIMORA 2
set SV_FACE_LEVEL_MAX 3
set SV_DALI_TUBES_AVAILABLE 1
set SV_DALI_FT_AVAILABLE 1
set SV_OUTDISPLAY_DEFAULT_PANEL 1
# What the UV panels show: programme, the sensor's previous one, boosters,
# face and body levels and the solar angle.
set SV_UV_INTENSITY 2
set SV_UV_INTENSITY_PREVIOUS 4
set SV_BOOSTER_LEVEL 2
set SV_BOOSTER_LEVEL_FACE 2
set SV_FACE_LEVEL 1
set SV_BODY_LEVEL 2
set SV_UV_ADJUSTMENT 0.5
