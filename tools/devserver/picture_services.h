#pragma once

#include "devserver/http.h"

namespace tarnwick {

/// "/translate?jwt=...&target=...&q=...": a stand-in translation, the text tagged with its target.
HttpService MakeTranslateService();

/// "/picture/NAME": a small picture of its own colour for each name; "/picture/broken" is no
/// picture at all.
HttpService MakePictureService();

/// A multipart POST with a PNG in the field "file" and a "token"; GET "/avatar/last" gives back the
/// last one taken.
HttpService MakeAvatarService();

} // namespace tarnwick
