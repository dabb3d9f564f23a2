#include "core/channel_table.h"

namespace norvel {

void InitChannelParameter(ChannelTable& table) {
    for (ChannelRow& row : table) {
        row.fill(kNotSet);
    }
}

} // namespace norvel
