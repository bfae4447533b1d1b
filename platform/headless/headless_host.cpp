// placeholder replaced by the headless host
