package com.tarnwick.stageactivity;

import com.tarnwick.engine.Player;

/** Answers each command from a thread of its own, as an SDK does. */
public class CustomInterface {
    private static String receiverMethod;
    private static String receiverObject;

    public static void RegisterSDKCallBack(String method, String object) {
        receiverMethod = method;
        receiverObject = object;
    }

    public static void SendORIXCmd(String cmd, String info) {
        if (cmd.isEmpty()) throw new IllegalArgumentException("no command");
        String reply = cmd + " " + info + " " + info.codePointCount(0, info.length());
        new Thread(() -> Player.SendMessage(receiverObject, receiverMethod, reply)).start();
    }

    public static boolean IsSdkPackage() {
        return true;
    }

    public static int getNumberOfCPUCores() {
        return 6;
    }

    public static float Scale(boolean negate, int factor, float value) {
        return (negate ? -factor : factor) * value;
    }

    private static final StringBuilder notifications = new StringBuilder();

    public static void AddNotification(
            String product, String title, String body, int delay, String type, int flag) {
        notifications.append(String.join("|", product, title, body, "" + delay, type, "" + flag))
                .append('\n');
    }

    public static void CheckNotificationAuthorization() {}

    public static void PushNotifictionToSystem() {
        notifications.append("push\n");
    }

    public static void ClearNotifiction() {
        notifications.append("clear\n");
    }

    public static String Notifications() {
        String all = notifications.toString();
        notifications.setLength(0);
        return all;
    }
}
