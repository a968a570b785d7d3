#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

/// One part of a multipart form: a file if it has a file name, and otherwise a plain field.
struct FormField {
    std::string name;
    std::string bytes;
    std::string fileName;
    std::string contentType;
};

using WebForm = std::vector<FormField>;

/// What to ask for. A form makes it a multipart POST, otherwise a body makes it a POST, and
/// otherwise it is a GET.
///
/// Certificates are validated, and redirects lead to HTTP and HTTPS only. Any final status but 2xx
/// is an error. An error text never holds the address, whose query may hold a token.
struct WebCall {
    std::string url; ///< Blanks and letters beyond ASCII may stand in it unescaped.
    std::string body;
    std::optional<WebForm> form;
};

} // namespace tarnwick
