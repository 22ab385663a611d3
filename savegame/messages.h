#pragma once

#include "framework/message.h"

// The document's two private messages to its view.
// WM_SHOW_FIELDS: wParam 1 shows the form's fields, any other value hides
// them. Posted after every open, so it arrives once the open and the view's
// initial update have finished.
constexpr unsigned WM_SHOW_FIELDS = WM_USER + 1001;
// WM_COMMIT_FIELDS: validate the fields and store them into the document's
// buffers. Sent at the start of every save, before any file is opened; the
// view answers 0 when the values were stored, non-zero when validation failed.
constexpr unsigned WM_COMMIT_FIELDS = WM_USER + 1002;
// WM_SAVED_GAME_CHANGED: the watch found the saved game changed on disk, or
// gone from its place. Sent; wParam is the DiskChange::Kind, and the
// document's LastDiskChange() holds the rest. Returns 0.
constexpr unsigned WM_SAVED_GAME_CHANGED = WM_USER + 1003;
// WM_SAVED_GAME_WRITTEN: the user's save wrote the saved game. Sent after a
// successful save. Returns 0.
constexpr unsigned WM_SAVED_GAME_WRITTEN = WM_USER + 1004;
