// The desktop stand-in of the phone's Java side: loads the game library and drives it,
// in a window or headless from a script. Exit status: 0 ok, 1 failure, 2 bad usage or script.
package org.cakeshop.game;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;

public final class Main {
    private Main() {}

    public static void main(String[] args) {
        Options options;
        List<ScriptCommand> script = null;
        try {
            options = Options.parse(args);
            if (options.headless) script = ScriptParser.parse(options.script);
            if (!Files.isDirectory(options.assets)) {
                throw new Options.UsageException("no asset folder at " + options.assets);
            }
            Files.createDirectories(options.writable);
        } catch (Options.UsageException e) {
            if (!e.getMessage().isEmpty()) System.err.println("run-host: " + e.getMessage());
            System.err.println(Options.USAGE);
            System.exit(e.getMessage().isEmpty() ? 0 : 2);
            return;
        } catch (ScriptParser.ScriptException e) {
            System.err.println("run-host: " + e.getMessage());
            System.exit(2);
            return;
        } catch (IOException e) {
            System.err.println("run-host: cannot create the writable folder: " + e.getMessage());
            System.exit(2);
            return;
        }
        if (options.headless) {
            System.setProperty("java.awt.headless", "true");
        } else if (java.awt.GraphicsEnvironment.isHeadless()) {
            System.err.println("run-host: no display. Run the window under xvfb-run, or headless:"
                + " run-host --headless --script FILE");
            System.exit(2);
            return;
        }

        GameWindow window = options.headless ? null : new GameWindow(options);
        Bridge.configure(options.writable, window != null ? window.exitPrompt()
            : () -> Bridge.log("showExitConfirmDlg: the player was asked (headless: not quitting)"));
        if (!load(options.library)) {
            System.exit(1);
            return;
        }
        BridgeCheck.report();

        if (window != null) {
            window.open();
            return;
        }
        int status;
        try {
            status = new HeadlessRunner(options).run(script);
        } catch (RuntimeException | Error e) {
            HostLog.error("host", "the headless run failed", e);
            status = 1;
        }
        Bridge.shutdown();
        if (Bridge.failures() > 0) status = 1;
        System.exit(status);
    }

    private static boolean load(Path library) {
        try {
            // Loading runs the library's load entry, which keeps this VM.
            System.load(library.toAbsolutePath().toString());
            return true;
        } catch (UnsatisfiedLinkError | SecurityException e) {
            HostLog.error("host", "cannot load the game library " + library, e);
            return false;
        }
    }
}
