#include "self_update/messages.h"

#include "moriv/base/log.h"

#include "i18n/describe_install.h"
#include "i18n/i18n.h"

namespace moriv::app::self_update {

std::string describe(const StageError& e) {
    struct Text {
        std::string operator()(const stage_failure::NoPlace&) const {
            return i18n::tr("errors-stage-no-place");
        }

        std::string operator()(const stage_failure::Io& io) const {
            return i18n::tr("errors-stage-io",
                            {{"doing", std::string(step_word(io.step))}, {"detail", io.detail}});
        }

        std::string operator()(const stage_failure::NoBinary&) const {
            return i18n::tr("errors-stage-no-binary");
        }

        std::string operator()(const stage_failure::DittoNotStarted& d) const {
            return i18n::tr("errors-stage-ditto-not-started", {{"detail", d.detail}});
        }

        std::string operator()(const stage_failure::DittoFailed& d) const {
            moriv::log::error("moriv_app::i18n::describe",
                              "ditto could not unpack the update: " + d.status);
            return i18n::tr("errors-stage-ditto-failed");
        }

        std::string operator()(const stage_failure::NoApplication&) const {
            return i18n::tr("errors-stage-no-application");
        }

        std::string operator()(const stage_failure::DiskFull&) const {
            return i18n::tr("errors-stage-disk-full");
        }
    };

    return std::visit(Text{}, e);
}

std::string describe(const NotInstalled& n) {
    return i18n::tr("update-not-installed",
                    {{"reason", n.reason}, {"path", n.path}, {"detail", n.detail}});
}

std::string describe(const moriv::engine::DownloadError& e) {
    // The same words as every other download of the program.
    return i18n::describe::download_error(e);
}

}  // namespace moriv::app::self_update
