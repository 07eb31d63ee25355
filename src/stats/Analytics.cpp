#include "stats/Analytics.h"

#include "platform/AppInfo.h"

namespace {

platform::AppEventsClient& Client() {
    return platform::AppEventsClient::Shared();
}

}  // namespace

bool Analytics::CanReport() {
    return !platform::AppInfo::IsDevelopmentMode() && Client().IsInitialized();
}

void Analytics::Track(std::string_view eventName) {
    if (!CanReport()) {
        return;
    }
    Client().LogAppEvent(eventName, std::nullopt, nullptr);
}

void Analytics::Track(std::string_view eventName, const Properties& properties, double toSum) {
    if (!CanReport()) {
        return;
    }
    std::optional<float> value;
    if (toSum != -1) {
        value = static_cast<float>(toSum);
    }
    Client().LogAppEvent(eventName, value, &properties);
}

void Analytics::StartService() {
    platform::AppEventsClient& client = Client();
    if (client.IsInitialized()) {
        client.ActivateApp();
        return;
    }
    // Looked up again when the completion arrives, in case the client was
    // replaced meanwhile (then the new one is the one to tell).
    client.Initialize([] { Client().ActivateApp(); });
}
