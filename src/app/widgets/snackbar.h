#pragma once

// The toast hub and snackbarV2 live in the core (app/core/toast_center.h), so that every layer
// can ask for a toast; this header adds what only the widget layer can do: play the sound.
#include "app/core/toast_center.h"

// Plays "audio/notification.mp3" once on its own player, without waiting for the end.
void playNotificationSound();
// Makes the widget layer play the sound whenever the hub asks for it (a toast with sound, a
// desktop notification). Safe to call more than once; every toast overlay calls it.
void installNotificationSound();
