/*
 * Gates links before the platform sees them: a refused one is logged in printable form and returns
 * false, as a failed opening does.
 */
#include "engine/Backend.h"

#include "engine/Links.h"
#include "engine/Log.h"

namespace engine {

bool Backend::OpenLink(const std::string& url) {
    if (IsSafeWebLink(url)) return OpenWebLink(url);
    LogEvents::Raise("The link \"" + PrintableLink(url) +
                         "\" was not opened: only plain http and https addresses are",
                     "", LogType::Warning);
    return false;
}

}  // namespace engine
