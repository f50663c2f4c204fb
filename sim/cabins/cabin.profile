# What every cabin of the family has, whatever its display kind: software
# and board data, session settings, supplies, logs, the Wi-Fi networks around
# it and the ballasts on its DALI bus. The kind profiles include it.

set SV_SOFTWARE_VERSION 3.2.1
set SV_SOFTWARE_BUILD_TS 1765800000
set SV_OTA_SOFTWARE_VERSION 3.3.0
set SV_SERIAL 210457
set SV_CONTROL_BOARD_HW_VERSION 4
set SV_CONTROL_BOARD_BL_VERSION 2
set SV_CONTROL_BOARD_SW_VERSION 118
set SV_CONTROL_BOARD_TEMPERATURE 38.5
set SV_CONTROL_BOARD_VOLTAGE 23.9
set SV_CONTROL_BOARD_AC_FREQUENCY 50
set SV_FAN_BOARD_HW_VERSION 3
set SV_FAN_BOARD_BL_VERSION 1
set SV_FAN_BOARD_SW_VERSION 42
set SV_FAN_BOARD_TEMPERATURE 31.25
set SV_FAN_BOARD_VOLTAGE 24.1
set SV_DALI_BOARD_HW_VERSION 2
set SV_DALI_BOARD_BL_VERSION 1
set SV_DALI_BOARD_SW_VERSION 17
set SV_DALI_BOARD_TEMPERATURE 35
set SV_DALI_BOARD_VOLTAGE 15.8
set SV_EC_BOARD_HW_VERSION 1
set SV_EC_BOARD_BL_VERSION 1
set SV_EC_BOARD_SW_VERSION 9
set SV_EC_BOARD_TEMPERATURE 29.5
set SV_EC_BOARD_VOLTAGE 24
set SV_COMPUTER_BOARD_HW_VERSION CB-IMX8 rev. C
set SV_SOC_ID 0x0000a1b2c3d4e5f6
set SV_BOOT_MODE 1
set SV_SENSOR_DEBUG_SERIAL 4711

# Session settings and the preselection of the next session.
set SV_MAX_TANNING_TIME 20
set SV_POST_TANNING_DURATION 3
set SV_POST_TANNING_FAN_LEVEL 2
set SV_UV_PERFORMANCE_PRESELECTION 2
set SV_FAN_FACE_LEVEL_PRESEL 2
set SV_FAN_BODY_LEVEL_PRESEL 2
set SV_FAN_FEET_LEVEL_PRESEL 1
set SV_TOTAL_OPERATING_TIME 4582800
set SV_TUBE_OPERATING_TIME 3931200
set SV_FACE_TUBE_OPERATING_TIME 2210400
set SV_SHOULDER_TUBE_OPERATING_TIME 1555200
set SV_AIR_FILTER_OPERATING_TIME 25920000
set SV_TANNING_COUNT 3412

# Supplies and switches of the climate equipment.
set SV_AQUA_LEVEL_OK 1
set SV_CONDENSATE_LEVEL 1
set SV_AQUA_COOL_PERCENT_LEFT 0.6
set SV_AROMA_PERCENT_LEFT 0.8
set SV_AROMA_DURATION 2
set SV_AIRCON_SELECTABLE 1
set SV_AQUA_COOL_SELECTABLE 1
set SV_AROMA_SELECTABLE 1
set SV_AQUA_AROMA_CYCLE_TIME 90
# Cabin aroma: on, four times an hour, weekday mornings and weekend evenings
# (an empty entry between them, as a schedule may hold one).
set SV_CABIN_AROMA 1
set SV_CABIN_AROMA_CYCLES 4
set SV_CABIN_AROMA_SCHEDULE 6:30#9:0#31,,17:0#21:30#96
set SV_MQTT_STATUS 1

# Decorative light (blue #0000cc, two schedule entries: weekdays and the
# weekend), dynamic light show, white light and the two backlights.
set SV_DEKO_COLOR 204
set SV_DEKO_SCHEDULE 6:30#22:0#31,8:0#20:0#96
set SV_DYNLIGHT_SHOW 2
set SV_DEKO_WHITE_BRIGHTNESS 128
set SV_BACKLIGHT_OUT 80
set SV_BACKLIGHT_IN 60

# Bluetooth range and the name the cabin advertises.
set SV_BLUETOOTH_TX_POWER 3
set SV_BLUETOOTH_ADVERTISEMENT_NAME Kabine-1

# Music from the MP3 lists, and the volume levels (0 to 10): the user's, the
# most in a session and on standby, and those the cabin starts a session,
# its standby and a video with.
set SV_MP3_SELECTABLE 1
set SV_AUDIO_VOLUME 4
set SV_MAX_VOLUME 10
set SV_STANDBY_VOLUME_MAX 6
set SV_TANNING_VOLUME 5
set SV_STANDBY_VOLUME 3
set SV_VIDEO_STANDBY_VOLUME 3

# Audio files on the USB stick, and the web-radio directory of two
# countries, announced again on every refresh.
set SV_AUDIO_USB_FILE_LIST Sonnenaufgang.mp3:Meeresrauschen.mp3
set SV_WEBRADIO_STATION_JSON {"Deutschland":[{"name":"Radio Eins","url":"http://radio-eins.example/live"},{"name":"Klassik","url":"http://klassik.example/stream"}],"Österreich":[{"name":"Alpenwelle","url":"http://alpenwelle.example/live"}]}

# Logs: level (1 info, 2 warning, 3 error, 4 debug), time, text.
log system 1 1765782000 centrald gestartet
log system 2 1765785600 Luftfilter: Wechsel in 30 Tagen fällig
log system 3 1765789200 Gesichtslüfter: Drehzahl zu gering
log user 1 1765792800 Sitzung beendet nach 20 min
log user 1 1765796400 Servicemenü geöffnet
log user 2 1765800000 Aroma: Vorrat unter 20 %

# Wi-Fi networks in reach: name (\x20 for a blank), signal, security, pass phrase.
wifi Studio 82 2 sonnenschein
wifi Studio-Gast 64 0
wifi Nachbar\x20WLAN 31 2 abendrot
# A name with markup, shown as it is.
wifi <b>Bistro</b> 12 0

# DALI ballasts: tube, address, firmware, "old" for outdated firmware.
ballast 1 5 2.4
ballast 1 9 1.8 old
ballast 1 12 2.4
ballast 2 3 2.4
ballast 2 4 0.0
