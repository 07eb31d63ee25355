#include "stats/Analytics.h"

#include "engine/platform/AppInfo.h"

namespace {

engine::AppEventsClient& Client() {
    return engine::AppEventsClient::Shared();
}

}  // namespace

bool Analytics::_CanReport() {
    return !engine::AppInfo::IsDevelopmentMode() && Client().IsInitialized();
}

void Analytics::Track(std::string_view eventName) {
    if (!_CanReport()) {
        return;
    }
    Client().LogAppEvent(eventName, std::nullopt, nullptr);
}

void Analytics::Track(std::string_view eventName, const Properties& properties, double toSum) {
    if (!_CanReport()) {
        return;
    }
    std::optional<float> value;
    if (toSum != -1) {
        value = static_cast<float>(toSum);
    }
    Client().LogAppEvent(eventName, value, &properties);
}

void Analytics::StartService() {
    engine::AppEventsClient& client = Client();
    if (client.IsInitialized()) {
        client.ActivateApp();
        return;
    }
    // Looked up again when the completion arrives, in case the client was
    // replaced meanwhile (then the new one is the one to tell).
    client.Initialize([] { Client().ActivateApp(); });
}
