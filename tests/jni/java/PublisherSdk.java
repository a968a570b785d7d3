package com.tarnwick.stageactivity;

import com.tarnwick.engine.Player;

/** The publisher's SDK object: it notes each call, and answers a login as an SDK does. */
public class PublisherSdk {
    private final StringBuilder calls = new StringBuilder();
    private boolean pushState;

    private void note(String call) {
        calls.append(call).append('\n');
    }

    public String Calls() {
        String all = calls.toString();
        calls.setLength(0);
        return all;
    }

    @Override
    public String toString() {
        return "the SDK";
    }

    public void SdkInit() {
        note("SdkInit");
        new Thread(() -> Player.SendMessage("PlatfromInstance", "OnSdkInit", "")).start();
    }

    public void SdkLogin(String json) {
        note("SdkLogin " + json);
        String answer = "{\"error\":\"0\",\"userid\":\"u42\",\"timestamp\":\"1700000000\","
                + "\"sign\":\"s\",\"loginTypeStr\":\"guest\"}";
        new Thread(() -> Player.SendMessage("PlatfromInstance", "OnSdkLogin", answer)).start();
    }

    public void SdkRoleLogin(String json) {
        note("SdkRoleLogin " + json);
    }

    public void TrackCoustomEvent(String json) {
        note("TrackCoustomEvent " + json);
    }

    public void LocalPushNotify(String json) {
        note("LocalPushNotify " + json);
    }

    public void SetSdkLanauge(String language) {
        note("SetSdkLanauge " + language);
    }

    public void OpenAdsWall(boolean board, float ratio, float billboard) {
        note("OpenAdsWall " + board + " " + ratio + " " + billboard);
    }

    public boolean GlobalPushNotifyState() {
        return pushState;
    }

    public void ChangeGlobalPushNotifyState(boolean state) {
        pushState = state;
    }

    public void SdkFaq() {
        note("SdkFaq");
    }
}
