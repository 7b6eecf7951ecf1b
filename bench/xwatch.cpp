// Starts a program and watches the X server for its first window: when it is
// mapped, and when its contents first differ from the black root window
// behind it (the X server must run with a black root, Xvfb -br).
//
//   rockfling-xwatch PROGRAM [ARGS...]
//
// Prints "pid=P map_ms=M paint_ms=T" (milliseconds since just before the
// program was started) as soon as the first paint is seen, then waits for
// the program to end and exits with its status. Prints "pid=P timeout" if no
// window is painted within 30 s.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kGiveUp = std::chrono::seconds(30);
constexpr auto kPollEvery = std::chrono::microseconds(1000);

double ms_since(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

bool any_lit(const XImage* img) {
    for (int y = 0; y < img->height; ++y)
        for (int x = 0; x < img->width; ++x)
            if ((XGetPixel(const_cast<XImage*>(img), x, y) & 0xFFFFFFul) != 0) return true;
    return false;
}

// Grabs a window's contents, through shared memory when the server offers it.
class Grabber {
public:
    Grabber(Display* d, Window w) : d_(d), w_(w) {
        XWindowAttributes a{};
        XGetWindowAttributes(d, w, &a);
        width_ = a.width;
        height_ = a.height;
        if (!XShmQueryExtension(d)) return;
        img_ = XShmCreateImage(d, a.visual, unsigned(a.depth), ZPixmap, nullptr, &shm_, unsigned(width_),
                               unsigned(height_));
        if (!img_) return;
        shm_.shmid = shmget(IPC_PRIVATE, size_t(img_->bytes_per_line) * size_t(img_->height), IPC_CREAT | 0600);
        shm_.shmaddr = img_->data = static_cast<char*>(shmat(shm_.shmid, nullptr, 0));
        shm_.readOnly = False;
        XShmAttach(d, &shm_);
        XSync(d, False);
        shmctl(shm_.shmid, IPC_RMID, nullptr);
    }
    ~Grabber() {
        if (img_) {
            XShmDetach(d_, &shm_);
            XDestroyImage(img_);
            shmdt(shm_.shmaddr);
        }
    }

    // Whether the window shows anything but black; false while it cannot be read.
    bool painted() {
        if (img_) return XShmGetImage(d_, w_, img_, 0, 0, AllPlanes) && any_lit(img_);
        XImage* img = XGetImage(d_, w_, 0, 0, unsigned(width_), unsigned(height_), AllPlanes, ZPixmap);
        if (!img) return false;
        const bool lit = any_lit(img);
        XDestroyImage(img);
        return lit;
    }

private:
    Display* d_;
    Window w_;
    int width_ = 0, height_ = 0;
    XImage* img_ = nullptr;
    XShmSegmentInfo shm_{};
};

int ignore_errors(Display*, XErrorEvent*) { return 0; }

int wait_child(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "xwatch: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignore_errors);  // the window may vanish while read
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);

    const Clock::time_point t0 = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(ConnectionNumber(d));
        execvp(argv[1], argv + 1);
        std::perror("xwatch: exec");
        _exit(127);
    }

    Window mapped = 0;
    double map_ms = 0;
    while (!mapped && Clock::now() - t0 < kGiveUp) {
        if (XPending(d) == 0) {
            pollfd p{ConnectionNumber(d), POLLIN, 0};
            poll(&p, 1, 100);
            continue;
        }
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapNotify && e.xmap.event == DefaultRootWindow(d)) {
            mapped = e.xmap.window;
            map_ms = ms_since(t0);
        }
    }

    double paint_ms = -1;
    if (mapped) {
        Grabber grab(d, mapped);
        while (Clock::now() - t0 < kGiveUp) {
            if (grab.painted()) {
                paint_ms = ms_since(t0);
                break;
            }
            std::this_thread::sleep_for(kPollEvery);
        }
    }
    XCloseDisplay(d);

    if (paint_ms < 0)
        std::printf("pid=%d timeout\n", int(pid));
    else
        std::printf("pid=%d map_ms=%.1f paint_ms=%.1f\n", int(pid), map_ms, paint_ms);
    std::fflush(stdout);
    return wait_child(pid);
}
