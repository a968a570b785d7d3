#pragma once

#include "devserver/http.h"

namespace tarnwick {

/// Makes up a short battle for any positive "reportId": a unit marches, and wins if the id is odd.
HttpService MakeReportService();

} // namespace tarnwick
