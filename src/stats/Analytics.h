#pragma once

#include <string_view>

#include "platform/AppEventsClient.h"

// The game's usage events. Reporting never fails visibly: in development
// mode, or while the app-events client is not ready, an event is dropped.
class Analytics {
  public:
    using Properties = platform::AppEventProperties;

    static void Track(std::string_view eventName);
    // `toSum` -1 means no value to sum; any other value is sent as a float.
    static void Track(std::string_view eventName, const Properties& properties, double toSum = -1);

    // Called once at start-up: reports the app activation, at once if the
    // client is ready, otherwise when its initialisation completes.
    static void StartService();

  private:
    static bool CanReport();
};
