// The Date header's format ("Sun, 06 Nov 1994 08:49:37 GMT").
#pragma once

#include <ctime>
#include <string>

namespace zt {

std::string http_date(std::time_t t);

}  // namespace zt
