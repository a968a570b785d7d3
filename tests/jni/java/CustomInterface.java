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
}
