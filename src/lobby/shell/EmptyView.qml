import Cardroom.Kit

Dialog { title: controller.objectName }
