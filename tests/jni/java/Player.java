package com.tarnwick.engine;

/** The least that the engine expects of the application's Java side. */
public class Player {
    public static Activity currentActivity = new Activity();

    public static native void SendMessage(String objectName, String method, String text);

    public static class Activity {
        public Object sdk = new com.tarnwick.stageactivity.PublisherSdk();
        public Object nothing;
        private String clipboard;

        public void CopyTextToClipboard(String text) {
            clipboard = text;
        }

        public String Clipboard() {
            return clipboard;
        }
    }
}
