#include "Scenes.h"

namespace bench {

const std::vector<Scene>& scenes() {
    static const std::vector<Scene> all = {
        {"lobby", 10, [](World&, Player&) -> std::function<void()> { return [] {}; }},
    };
    return all;
}

} // namespace bench
